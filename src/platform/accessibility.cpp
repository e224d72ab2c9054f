#include "platform/accessibility.h"

#include "resources/pictures.h"

#include "platform/customlabel.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// What a reader calls the pictures a picture control may show; empty for the others.
QString NameOfPicture(const QLabel* label) {
    using resources::Picture;
    switch (resources::PictureOfLabel(label).value_or(Picture::HandPtr)) {
    case Picture::Logo:
        return QStringLiteral("QUILLMAR logo: an arrow striking a target");
    case Picture::Target:
        return QStringLiteral("Target");
    case Picture::Portrait:
        return QStringLiteral("Portrait");
    case Picture::WoodIcon:
        return QStringLiteral("Wood arrow");
    case Picture::Icon:
        return QStringLiteral("QUILLMAR");
    default:
        return {};
    }
}

// A panel with no caption and nothing on it only frames what lies over it: nothing to read.
bool OnlyAFrame(const QWidget* widget) {
    const auto* panel = qobject_cast<const TPanel*>(widget);
    return panel && panel->Caption().isEmpty() &&
           !panel->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The child widgets a reader walks: those that are not windows of their own nor bare frames.
QList<QWidget*> ChildWidgets(const QWidget* widget) {
    QList<QWidget*> children;
    for (QObject* object : widget->children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow() && !OnlyAFrame(child))
            children << child;
    return children;
}

// A label's text as read, empty for a label with no caption.
QString LabelText(const TCustomLabel* label) {
    return label->ShowAccelChar() ? ReadableCaption(label->Caption()) : label->Caption();
}

// The labels with a caption among a widget's children, each with its place in window coordinates.
struct PlacedLabel {
    QRect Rect;
    QString Text;
};
QList<PlacedLabel> LabelsOn(const QWidget* container) {
    QList<PlacedLabel> labels;
    const QWidget* window = container->window();
    for (QObject* object : container->children()) {
        const auto* label = qobject_cast<const TCustomLabel*>(object);
        if (!label || label->isHidden() || LabelText(label).isEmpty())
            continue;
        labels.push_back({QRect(label->mapTo(window, QPoint(0, 0)), label->size()), LabelText(label)});
    }
    return labels;
}

bool MiddleWithin(const QRect& rect, const QRect& band) {
    const int middle = rect.center().y();
    return middle >= band.top() && middle <= band.bottom();
}

// The panel a control sits on: its parent, or a panel among its siblings lying under it.
const TPanel* PanelUnder(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    if (const auto* panel = qobject_cast<const TPanel*>(parent))
        return panel;
    const QList<QObject*> siblings = parent->children();
    // The last one created lies on top.
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        const auto* panel = qobject_cast<const TPanel*>(*sibling);
        if (panel && !panel->isHidden() && panel->geometry().contains(control->geometry()))
            return panel;
    }
    return nullptr;
}

// The caption of a panel: its own, else its first label in reading order.
QString PanelCaption(const TPanel* panel) {
    if (!panel->Caption().isEmpty())
        return ReadableCaption(panel->Caption());
    QList<QWidget*> labels;
    for (QObject* object : panel->children())
        if (auto* label = qobject_cast<TCustomLabel*>(object);
            label && !label->isHidden() && !LabelText(label).isEmpty())
            labels << label;
    const QList<QWidget*> ordered = ReadingOrder(labels);
    return ordered.isEmpty() ? QString() : LabelText(static_cast<TCustomLabel*>(ordered.front()));
}

QString ChosenItem(const TRadioGroup* group) {
    const QStringList items = group->Items();
    const int chosen = group->ItemIndex();
    return chosen >= 0 && chosen < items.size() ? ReadableCaption(items[chosen]) : QString();
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TCustomLabel")) {
        auto* label = static_cast<TCustomLabel*>(widget);
        return new ControlAccessible(label, QAccessible::StaticText,
                                     {.Name = [label] { return LabelText(label); }});
    }
    if (className == QLatin1String("TPanel")) {
        auto* panel = static_cast<TPanel*>(widget);
        return new ControlAccessible(
            panel, QAccessible::Grouping,
            {.Name = [panel] { return PanelCaption(panel); }, .InReadingOrder = true});
    }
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

// Input controls named after their surroundings.
bool TakesCaptionName(const QWidget* widget) {
    if (qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSlider*>(widget))
        return true;
    // The edit inside a spin box or a combo box is named by its owner.
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QLineEdit*>(widget) && !qobject_cast<const QAbstractSpinBox*>(parent) &&
           !qobject_cast<const QComboBox*>(parent);
}

// Controls whose own look shows no focus.
bool NeedsFocusRing(const QWidget* widget) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget->parentWidget());
        view && view->viewport() == widget)
        return view->hasFocus() && !view->currentIndex().isValid();
    if (!widget->hasFocus())
        return false;
    if (qobject_cast<const QAbstractSlider*>(widget))
        return true;
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && (edit->isReadOnly() || !edit->hasFrame());
}

// A dotted ring just inside the control, black over white so it shows on any colour.
void DrawFocusRing(QWidget* widget) {
    QPainter painter(widget);
    const QRect ring = widget->rect().adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(ring);
}

constexpr const char* AutoNameProperty = "quillmarCaptionName";

class AccessibilityFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        switch (event->type()) {
        case QEvent::Show:
            if (TakesCaptionName(widget))
                NameAfterCaption(widget);
            break;
        case QEvent::FocusIn:
            // The style shows the focus only after a key moved it; our windows always show it, as the
            // old toolkit did, whether the mouse or a key put it there.
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            [[fallthrough]];
        case QEvent::FocusOut:
            if (auto* view = qobject_cast<QAbstractItemView*>(widget))
                view->viewport()->update();
            break;
        case QEvent::Paint:
            if (widget != painting_ && NeedsFocusRing(widget)) {
                // The control paints itself first (its own filters included); the ring goes on top.
                const QPointer<QWidget> guard(widget);
                painting_ = widget;
                QCoreApplication::sendEvent(widget, event);
                painting_ = nullptr;
                if (guard)
                    DrawFocusRing(widget);
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The name a program set itself stays; one we set follows the caption.
    static void NameAfterCaption(QWidget* widget) {
        const QString current = widget->accessibleName();
        if (!current.isEmpty() && current != widget->property(AutoNameProperty).toString())
            return;
        const QString name = ControlCaption(widget);
        widget->setProperty(AutoNameProperty, name);
        if (name != current)
            widget->setAccessibleName(name);
        // A list's current item can come and go with no repaint of the whole list.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget);
            view && view->selectionModel() && !view->property("quillmarRingHooked").toBool()) {
            view->setProperty("quillmarRingHooked", true);
            QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view->viewport(),
                             qOverload<>(&QWidget::update));
        }
    }

    QWidget* painting_ = nullptr;
};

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

QList<QWidget*> ControlAccessible::Children() const {
    const QList<QWidget*> children = ChildWidgets(widget());
    return speech_.InReadingOrder ? ReadingOrder(children) : children;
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

QString ReadableCaption(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // "&&" is one '&'; a lone '&' marks the next character.
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                text += u'&';
            ++i;
            if (i < caption.size() && caption[i] != u'&')
                text += caption[i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

QString ControlCaption(const QWidget* control) {
    const TPanel* panel = PanelUnder(control);
    if (panel && !panel->Caption().isEmpty())
        return ReadableCaption(panel->Caption());
    const QWidget* container = panel ? static_cast<const QWidget*>(panel) : control->parentWidget();
    if (!container)
        return {};
    const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    const QList<PlacedLabel> labels = LabelsOn(container);

    // The nearest label to its left on its line.
    std::optional<PlacedLabel> left;
    for (const PlacedLabel& label : labels)
        if (MiddleWithin(label.Rect, place) && label.Rect.left() < place.left() &&
            (!left || label.Rect.right() > left->Rect.right()))
            left = label;
    if (left)
        return left->Text;

    // The leftmost label of the nearest line above it.
    std::optional<PlacedLabel> nearest;
    for (const PlacedLabel& label : labels)
        if (label.Rect.bottom() <= place.top() + 2 &&
            (!nearest || label.Rect.bottom() > nearest->Rect.bottom()))
            nearest = label;
    if (!nearest)
        return {};
    std::optional<PlacedLabel> heading;
    for (const PlacedLabel& label : labels)
        if (label.Rect.bottom() <= place.top() + 2 &&
            (MiddleWithin(label.Rect, nearest->Rect) || MiddleWithin(nearest->Rect, label.Rect)) &&
            (!heading || label.Rect.left() < heading->Rect.left()))
            heading = label;
    return heading->Text;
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

void CaptionChanged(QWidget* control) {
    // Only a listening reader needs it; start-up makes no interfaces for nobody.
    if (!QAccessible::isActive() || !control->accessibleName().isEmpty())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void InstallAccessibility() {
    QAccessible::installFactory(&Factory);
    static QPointer<QObject> filter;
    if (!filter && qApp) {
        filter = new AccessibilityFilter(qApp);
        qApp->installEventFilter(filter);
    }
}
