#include "platform/listbox.h"

#include "platform/focusring.h"
#include "platform/fonts.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// Rows of the list's item height, text 2 pixels in, the chosen row in the highlight colours.
class ItemDelegate : public QStyledItemDelegate {
public:
    explicit ItemDelegate(TListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->ItemHeight());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = list_->isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (selected)
            painter->fillRect(option.rect, option.palette.color(group, QPalette::Highlight));
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        if ((option.state & QStyle::State_HasFocus) && list_->hasFocus()) {
            QPen pen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            pen.setStyle(Qt::DotLine);
            painter->setPen(pen);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }

private:
    TListBox* list_;
};

} // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setFont(WindowFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new ItemDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(2);
    Describe();
}

TListBox::TListBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QStringList& items)
    : TListBox(parent) {
    setObjectName(name);
    setGeometry(left, top, width, height);
    SetItems(items);
}

void TListBox::SetItems(const QStringList& items) {
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    Describe();
}

void TListBox::SetHint(const QString& hint) {
    setToolTip(hint);
    Describe();
}

void TListBox::Describe() {
    QStringList parts;
    if (currentRow() < 0)
        parts << tr("No item chosen");
    if (!toolTip().isEmpty())
        parts << toolTip();
    const QString description = parts.join(QStringLiteral(". "));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void TListBox::FocusChosenItem() {
    if (!QAccessible::isActive() || !hasFocus() || currentRow() < 0)
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    if (QAccessibleInterface* item = table ? table->cellAt(currentRow(), 0) : nullptr) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QStringList TListBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

void TListBox::SetItemIndex(int index) {
    const QSignalBlocker blocker(this);
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
    scrollToItem(item(index));
}

void TListBox::SetItemHeight(int height) {
    itemHeight_ = height;
    doItemsLayout();
}

void TListBox::SetSorted(bool sorted) {
    setSortingEnabled(sorted);
    if (sorted)
        sortItems();
}

// The user moves the choice from item to item but never takes it away (Ctrl+click, Ctrl+Space), so
// the item shown chosen is always ItemIndex.
QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

// Qt makes the first item current, unchosen, when a list with no choice takes the focus; the list
// stays without a choice until the user makes one.
void TListBox::focusInEvent(QFocusEvent* event) {
    const bool none = currentRow() < 0;
    QListWidget::focusInEvent(event);
    if (none && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    // Qt tells a reader that the list has the focus once this handler is done; the chosen item has it
    // right after.
    QMetaObject::invokeMethod(this, &TListBox::FocusChosenItem, Qt::QueuedConnection);
}

void TListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || !QAccessible::isActive())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    if (!table)
        return;
    QAccessible::State changed;
    changed.disabled = true;
    for (int row = 0; row < count(); ++row)
        if (QAccessibleInterface* item = table->cellAt(row, 0)) {
            QAccessibleStateChangeEvent told(item, changed);
            QAccessible::updateAccessibility(&told);
        }
}

void TListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    Describe();
    // The ring of a list with no item chosen comes and goes with the current item; Qt repaints the items.
    if (current.isValid() != previous.isValid())
        viewport()->update();
}

void TListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (hasFocus() && currentRow() < 0) {
        QPainter painter(viewport());
        DrawFocusRing(painter, viewport()->rect());
    }
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // A click below the items takes the focus and leaves the choice as it is.
    if (itemAt(event->position().toPoint()) == nullptr) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
    // A click on an item is a click even when it was already chosen.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr)
        emit Click();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = currentRow();
    QListWidget::mouseMoveEvent(event);
    if (currentRow() != before)
        emit Click();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        emit Click();
}
