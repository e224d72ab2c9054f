#include "platform/accessibility.h"
#include <QCoreApplication>

#include "resources/pictures.h"

#include "platform/customlabel.h"
#include "platform/drawtext.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "platform/readonlytable.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

namespace {

// The property that marks a panel a reader announces when it is shown.
constexpr const char* AnnouncedProperty = "AnnouncedWhenShown";
// An announcement: a notification of no size that a reader speaks each time it is shown.
const QString AnnouncementName = QStringLiteral("Announcement");

// What a reader calls the pictures a picture control may show; empty for the others.
QString NameOfPicture(const QLabel* label) {
    using resources::Picture;
    switch (resources::PictureOfLabel(label).value_or(Picture::HandPtr)) {
    case Picture::Logo:
        return QCoreApplication::translate("Pictures", "QUILLMAR logo: an arrow striking a target");
    case Picture::Target:
        return QCoreApplication::translate("Pictures", "Target");
    case Picture::Portrait:
        return QCoreApplication::translate("Pictures", "Portrait");
    case Picture::WoodIcon:
        return QCoreApplication::translate("Pictures", "Wood arrow");
    case Picture::Icon:
        return QStringLiteral("QUILLMAR");
    default:
        return {};
    }
}

// A label's text as read, empty for a label with no caption.
QString LabelText(const TCustomLabel* label) {
    return label->ShowAccelChar() ? ReadableCaption(label->Caption()) : label->Caption();
}

// A panel with no caption and nothing on it only frames what lies over it: nothing to read.
bool OnlyAFrame(const QWidget* widget) {
    const auto* panel = qobject_cast<const TPanel*>(widget);
    return panel && panel->Caption().isEmpty() &&
           !panel->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// A label with no text says nothing.
bool EmptyLabel(const QWidget* widget) {
    const auto* label = qobject_cast<const TCustomLabel*>(widget);
    return label && LabelText(label).isEmpty();
}

// The child widgets a reader walks: those that are not windows of their own, bare frames or empty
// labels.
QList<QWidget*> ChildWidgets(const QWidget* widget) {
    QList<QWidget*> children;
    for (QObject* object : widget->children())
        if (auto* child = qobject_cast<QWidget*>(object);
            child && !child->isWindow() && !OnlyAFrame(child) && !EmptyLabel(child))
            children << child;
    return children;
}

QString ChosenItem(const TRadioGroup* group) {
    const QStringList items = group->Items();
    const int chosen = group->ItemIndex();
    return chosen >= 0 && chosen < items.size() ? ReadableCaption(items[chosen]) : QString();
}

QString CellText(const QWidget* cell) {
    const auto* label = qobject_cast<const TCustomLabel*>(cell);
    return label ? LabelText(label) : cell->accessibleName();
}

// The rows of a panel's table that hold any text.
QList<QList<QWidget*>> ShownRows(const TPanel* panel) {
    QList<QList<QWidget*>> shown;
    for (const QList<QWidget*>& row : panel->TableRows())
        if (std::any_of(row.begin(), row.end(),
                        [](const QWidget* cell) { return !CellText(cell).isEmpty(); }))
            shown << row;
    return shown;
}

// The table a label is a header or a cell of, if any.
const TPanel* TableOf(const QWidget* label, bool& header) {
    const auto* panel = qobject_cast<const TPanel*>(label->parentWidget());
    if (!panel || panel->TableHeaders().isEmpty())
        return nullptr;
    header = panel->TableHeaders().contains(label);
    if (header)
        return panel;
    for (const QList<QWidget*>& row : panel->TableRows())
        if (row.contains(label))
            return panel;
    return nullptr;
}

// A label: static text named by its caption; or, on a panel that shows a table, a column header or a
// cell in the row it is read in. The label may be asked before its panel becomes a table: it looks
// each time.
class LabelAccessible : public ControlAccessible, public QAccessibleTableCellInterface {
public:
    explicit LabelAccessible(TCustomLabel* label)
        : ControlAccessible(label, QAccessible::StaticText, {.Name = [label] { return LabelText(label); }}) {}

    QAccessible::Role role() const override {
        bool header = false;
        if (!TableOf(widget(), header))
            return QAccessible::StaticText;
        return header ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        bool header = false;
        if (type == QAccessible::TableCellInterface && TableOf(widget(), header))
            return static_cast<QAccessibleTableCellInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    // A label that stands for a control is its label: a reader reads it as the control's name, not a
    // second time as a text of its own.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = ControlAccessible::relations(match);
        const auto* label = static_cast<const TCustomLabel*>(widget());
        if ((match & QAccessible::Labelled) && label->FocusControl())
            if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(label->FocusControl()))
                found.append({control, QAccessible::Labelled});
        return found;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        bool header = false;
        const TPanel* panel = TableOf(widget(), header);
        const int column = columnIndex();
        if (!panel || header || column < 0 || column >= panel->TableHeaders().size())
            return {};
        return {QAccessible::queryAccessibleInterface(panel->TableHeaders()[column])};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        bool header = false;
        const TPanel* panel = TableOf(widget(), header);
        if (!panel)
            return -1;
        if (header)
            return static_cast<int>(panel->TableHeaders().indexOf(widget()));
        for (const QList<QWidget*>& row : panel->TableRows())
            if (const qsizetype column = row.indexOf(widget()); column >= 0)
                return static_cast<int>(column);
        return -1;
    }
    // A header is in no row; a cell in the row it is read in, -1 in a row not read.
    int rowIndex() const override {
        bool header = false;
        const TPanel* panel = TableOf(widget(), header);
        if (!panel || header)
            return -1;
        const QList<QList<QWidget*>> rows = ShownRows(panel);
        for (qsizetype row = 0; row < rows.size(); ++row)
            if (rows[row].contains(widget()))
                return static_cast<int>(row);
        return -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        bool header = false;
        const TPanel* panel = TableOf(widget(), header);
        return panel ? QAccessible::queryAccessibleInterface(const_cast<TPanel*>(panel)) : nullptr;
    }
};

// The label that stands for a control (its focus control), as the relation a reader reads the control's
// name by; none when no label of its window stands for it.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LabelledBy(QWidget* control,
                                                                      QAccessible::Relation match) {
    if (!(match & QAccessible::Label))
        return {};
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    for (TCustomLabel* label : control->window()->findChildren<TCustomLabel*>())
        if (label->FocusControl() == control)
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(label))
                found.append({named, QAccessible::Label});
    return found;
}

// Qt's own interface for a control, as Qt's factories make it: ours stands aside while it is made. Qt
// keeps it by its id; the control's interface, the one its events and a reader reach, is then ours.
bool makingQtsOwn = false;
QAccessibleInterface* QtsOwn(QObject* object) {
    const QScopedValueRollback aside(makingQtsOwn, true);
    return QAccessible::queryAccessibleInterface(object);
}

// An interface that answers as another does (Qt's own, whose classes are not ours to build on), but for
// what a subclass says otherwise. The other is held by its id: gone, this one is no longer valid.
class Forwarding : public QAccessibleInterface {
public:
    explicit Forwarding(QAccessibleInterface* inner) : inner_(QAccessible::uniqueId(inner)) {}

    QAccessibleInterface* Inner() const { return QAccessible::accessibleInterface(inner_); }

    bool isValid() const override { return Inner() && Inner()->isValid(); }
    QObject* object() const override { return Inner()->object(); }
    QWindow* window() const override { return Inner()->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return Inner()->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return Inner()->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return Inner()->childAt(x, y); }
    QAccessibleInterface* parent() const override { return Inner()->parent(); }
    QAccessibleInterface* child(int index) const override { return Inner()->child(index); }
    int childCount() const override { return Inner()->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return Inner()->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return Inner()->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { Inner()->setText(t, text); }
    QRect rect() const override { return Inner()->rect(); }
    QAccessible::Role role() const override { return Inner()->role(); }
    QAccessible::State state() const override { return Inner()->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return Inner()->interface_cast(type); }
    QColor foregroundColor() const override { return Inner()->foregroundColor(); }
    QColor backgroundColor() const override { return Inner()->backgroundColor(); }

private:
    QAccessible::Id inner_;
};

// A control labelled by its label: Qt's own interface, with the relation to the label that names it.
class LabelledForwarding : public Forwarding {
public:
    using Forwarding::Forwarding;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = Forwarding::relations(match);
        if (auto* widget = qobject_cast<QWidget*>(object()))
            found += LabelledBy(widget, match);
        return found;
    }
};

// An item of a list box: Qt's, but not enabled while its list is not.
class ListItemAccessible : public Forwarding {
public:
    ListItemAccessible(QAccessibleInterface* item, QWidget* list) : Forwarding(item), list_(list) {}
    QAccessible::State state() const override {
        QAccessible::State state = Forwarding::state();
        if (list_ && !list_->isEnabled())
            state.disabled = true;
        return state;
    }

private:
    QPointer<QWidget> list_;
};

// A list box: Qt's list, labelled by its label, its items those above.
class ListBoxAccessible : public LabelledForwarding, public QAccessibleTableInterface {
public:
    explicit ListBoxAccessible(QAccessibleInterface* list) : LabelledForwarding(list) {}
    ~ListBoxAccessible() override {
        for (const auto& [item, made] : items_)
            QAccessible::deleteAccessibleInterface(made);
    }

    QAccessibleInterface* focusChild() const override { return Item(Forwarding::focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override { return Item(Forwarding::childAt(x, y)); }
    QAccessibleInterface* child(int index) const override { return Item(Forwarding::child(index)); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const ListItemAccessible*>(child);
        return Forwarding::indexOfChild(item ? item->Inner() : child);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return Table() ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
        return Forwarding::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return Table()->caption(); }
    QAccessibleInterface* summary() const override { return Table()->summary(); }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return Item(Table()->cellAt(row, column));
    }
    int selectedCellCount() const override { return Table()->selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (QAccessibleInterface* cell : Table()->selectedCells())
            cells << Item(cell);
        return cells;
    }
    QString columnDescription(int column) const override { return Table()->columnDescription(column); }
    QString rowDescription(int row) const override { return Table()->rowDescription(row); }
    int selectedColumnCount() const override { return Table()->selectedColumnCount(); }
    int selectedRowCount() const override { return Table()->selectedRowCount(); }
    int columnCount() const override { return Table()->columnCount(); }
    int rowCount() const override { return Table()->rowCount(); }
    QList<int> selectedColumns() const override { return Table()->selectedColumns(); }
    QList<int> selectedRows() const override { return Table()->selectedRows(); }
    bool isColumnSelected(int column) const override { return Table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return Table()->isRowSelected(row); }
    bool selectRow(int row) override { return Table()->selectRow(row); }
    bool selectColumn(int column) override { return Table()->selectColumn(column); }
    bool unselectRow(int row) override { return Table()->unselectRow(row); }
    bool unselectColumn(int column) override { return Table()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override { Table()->modelChange(event); }

private:
    QAccessibleTableInterface* Table() const { return Inner()->tableInterface(); }
    // Ours for Qt's item; the items Qt has let go (the list's items changed) go too.
    QAccessibleInterface* Item(QAccessibleInterface* qts) const {
        if (!qts)
            return nullptr;
        for (auto it = items_.begin(); it != items_.end();)
            if (!QAccessible::accessibleInterface(it->first)) {
                QAccessible::deleteAccessibleInterface(it->second);
                it = items_.erase(it);
            } else {
                ++it;
            }
        QAccessible::Id& made = items_[QAccessible::uniqueId(qts)];
        if (!made)
            made = QAccessible::registerAccessibleInterface(
                new ListItemAccessible(qts, qobject_cast<QWidget*>(object())));
        return QAccessible::accessibleInterface(made);
    }

    mutable std::map<QAccessible::Id, QAccessible::Id> items_; // Qt's item, ours
};

// A scroll bar: Qt's, labelled by its label.
using ScrollBarAccessible = LabelledForwarding;

// A panel: a group of the controls on it in reading order, named by its caption or by the name the
// window gives it; or, once it shows a table, a table of its column headers and then the cells of the
// rows that hold any text.
class PanelAccessible : public ControlAccessible, public ReadOnlyTable {
public:
    explicit PanelAccessible(TPanel* panel)
        : ControlAccessible(
              panel, QAccessible::Grouping,
              {.Name = [panel] { return ReadableCaption(panel->Caption()); }, .InReadingOrder = true}) {}

    QAccessible::Role role() const override {
        if (IsTable())
            return QAccessible::Table;
        return Panel()->property(AnnouncedProperty).toBool() ? QAccessible::Notification
                                                             : QAccessible::Grouping;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface && IsTable())
            return static_cast<QAccessibleTableInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        const QList<QList<QWidget*>> rows = ShownRows(Panel());
        if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(rows[row][column]);
    }
    QString columnDescription(int column) const override {
        const QList<QWidget*>& headers = Panel()->TableHeaders();
        return column >= 0 && column < headers.size() ? CellText(headers[column]) : QString();
    }
    // A row read as one: its cells' texts, the last one with its unit.
    QString rowDescription(int row) const override {
        const QList<QList<QWidget*>> rows = ShownRows(Panel());
        if (row < 0 || row >= rows.size())
            return {};
        QStringList texts;
        for (const QWidget* cell : rows[row])
            texts << CellText(cell);
        const QString unit = Panel()->TableUnit();
        if (!unit.isEmpty() && !texts.isEmpty() && !texts.back().isEmpty())
            texts.back() += u' ' + unit;
        return texts.join(QStringLiteral(", "));
    }
    int columnCount() const override { return static_cast<int>(Panel()->TableHeaders().size()); }
    int rowCount() const override { return static_cast<int>(ShownRows(Panel()).size()); }

protected:
    QList<QWidget*> Children() const override {
        if (!IsTable())
            return ControlAccessible::Children();
        QList<QWidget*> children = Panel()->TableHeaders();
        for (const QList<QWidget*>& row : ShownRows(Panel()))
            children += row;
        return children;
    }

private:
    const TPanel* Panel() const { return static_cast<const TPanel*>(widget()); }
    bool IsTable() const { return !Panel()->TableHeaders().isEmpty(); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TCustomLabel")) {
        return new LabelAccessible(static_cast<TCustomLabel*>(widget));
    }
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(static_cast<TPanel*>(widget));
    // Lists and scroll bars are Qt's, with what ours add.
    if (className == QLatin1String("TListBox") || className == QLatin1String("TScrollBar")) {
        if (makingQtsOwn)
            return nullptr;
        QAccessibleInterface* qts = QtsOwn(widget);
        if (!qts)
            return nullptr;
        if (className == QLatin1String("TScrollBar"))
            return new ScrollBarAccessible(qts);
        return new ListBoxAccessible(qts);
    }
    if (className == QLatin1String("QWidget") && widget->objectName() == AnnouncementName)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // A radio group is named by its caption; its value is the item chosen.
    if (className == QLatin1String("TRadioGroup")) {
        auto* group = static_cast<TRadioGroup*>(widget);
        return new ControlAccessible(group, QAccessible::Grouping,
                                     {.Name = [group] { return ReadableCaption(group->Caption()); },
                                      .Value = [group] { return ChosenItem(group); },
                                      .InReadingOrder = true});
    }
    if (className == QLatin1String("TForm"))
        return new ControlAccessible(widget, QAccessible::Window, {.InReadingOrder = true});
    // A label showing a picture is named by what the picture is, else by its hint; a text label stays Qt's.
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && className == QLatin1String("QLabel") &&
        (resources::PictureOfLabel(label) || !label->pixmap().isNull())) {
        return new ControlAccessible(label, QAccessible::Graphic,
                                     {.Name =
                                          [label] {
                                              const QString known = NameOfPicture(label);
                                              return known.isEmpty() ? label->toolTip() : known;
                                          },
                                      .ImageSize =
                                          [label] {
                                              const auto picture = resources::PictureOfLabel(label);
                                              return picture
                                                         ? resources::LogicalSize(*picture)
                                                         : label->pixmap().deviceIndependentSize().toSize();
                                          }});
    }
    return nullptr;
}

// Qt tells a reader that a control shown is showing again, but not that it is visible: a reader that
// read its states while it was hidden keeps it invisible (Orca's flat review then passes over it, and
// what is on it). Each widget shown is told visible as Qt's bridge tells the other states, over its
// own connection to the bus, as the object Qt's bridge names by the interface's id.
void TellVisible(QWidget* widget, bool visible) {
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (!control)
        return;
    QDBusMessage told = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(control)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    told << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
         << QVariantMap();
    bus.send(told);
}

class ShownTeller : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && QAccessible::isActive()) {
            auto* panel = static_cast<QWidget*>(watched);
            TellVisible(panel, true);
            for (QWidget* child : panel->findChildren<QWidget*>())
                if (child->isVisible())
                    TellVisible(child, true);
        }
        return false;
    }
};

bool MiddleWithin(const QRect& rect, const QRect& band) {
    const int middle = rect.center().y();
    return middle >= band.top() && middle <= band.bottom();
}

} // namespace

ControlAccessible::ControlAccessible(QWidget* widget, QAccessible::Role role, Speech speech)
    : QAccessibleWidget(widget, role), speech_(std::move(speech)) {}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ImageInterface && role() == QAccessible::Graphic)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ControlAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && speech_.Name && widget()->accessibleName().isEmpty())
        return speech_.Name();
    if (t == QAccessible::Description && speech_.Description && widget()->accessibleDescription().isEmpty())
        return speech_.Description();
    if (t == QAccessible::Value && speech_.Value)
        return speech_.Value();
    return QAccessibleWidget::text(t);
}

// In reading order, except that a window may have a control read after another (TForm::ReadAfter).
QList<QWidget*> ControlAccessible::Children() const {
    QList<QWidget*> children = ChildWidgets(widget());
    if (!speech_.InReadingOrder)
        return children;
    children = ReadingOrder(children);
    if (const auto* form = qobject_cast<const TForm*>(widget()))
        for (const auto& [control, anchor] : form->ReadingMoves())
            if (control && anchor && children.contains(control) && children.contains(anchor)) {
                children.removeOne(control);
                children.insert(children.indexOf(anchor) + 1, control);
            }
    return children;
}

int ControlAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* ControlAccessible::child(int index) const {
    const QList<QWidget*> children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                 : nullptr;
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
}

QString ControlAccessible::imageDescription() const {
    return text(QAccessible::Description);
}

QSize ControlAccessible::imageSize() const {
    return speech_.ImageSize ? speech_.ImageSize() : widget()->size();
}

QPoint ControlAccessible::imagePosition() const {
    return rect().topLeft();
}

QList<QWidget*> ReadingOrder(QList<QWidget*> widgets) {
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> ordered;
    ordered.reserve(widgets.size());
    while (!widgets.isEmpty()) {
        const QRect band = widgets.front()->geometry();
        QList<QWidget*> line{widgets.front()};
        QList<QWidget*> rest;
        for (qsizetype i = 1; i < widgets.size(); ++i)
            (MiddleWithin(widgets[i]->geometry(), band) ? line : rest) << widgets[i];
        std::stable_sort(line.begin(), line.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        ordered += line;
        widgets = rest;
    }
    return ordered;
}

void TellAnswer(QWidget* control, const QString& answer) {
    control->setAccessibleDescription(answer);
}

void AnnounceWhenShown(TPanel* panel) {
    panel->setProperty(AnnouncedProperty, true);
    panel->installEventFilter(new ShownTeller(panel));
}

void Announce(QWidget* widget, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    QWidget* window = widget->window();
    auto* note = window->findChild<QWidget*>(AnnouncementName, Qt::FindDirectChildrenOnly);
    if (note == nullptr) {
        note = new QWidget(window);
        note->setObjectName(AnnouncementName);
        note->setGeometry(0, 0, 0, 0);
    }
    note->hide();
    note->setAccessibleName(text);
    note->show();
}

void InstallAccessibility() {
    // Qt installs a factory once however often it is asked, and forgets them all when the application
    // object ends, so a later application object asks again.
    QAccessible::installFactory(&Factory);
}
