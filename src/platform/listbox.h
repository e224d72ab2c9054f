#pragma once
// A single-selection list box with fixed item heights, each item drawn as its text 2 pixels from the
// row's left edge. Click is sent when the user changes or clicks the selection (mouse or keyboard),
// never when the program sets ItemIndex.
// A screen reader follows the chosen item as it follows Qt's own item views: when the list takes the
// focus, and whenever the choice moves while it has it, the accessible focus goes to the chosen item.
// A list with no item chosen keeps the focus itself, says so in its description and shows a dotted
// focus ring.

#include <QListWidget>
#include <QString>
#include <QStringList>

class TListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent = nullptr);
    // Placed at (left, top) with its size, named, with its items.
    TListBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QStringList& items);

    void SetItems(const QStringList& items);
    QStringList Items() const;
    // -1 when no item is chosen.
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);
    void SetItemHeight(int height);
    int ItemHeight() const { return itemHeight_; }
    void SetSorted(bool sorted);
    void SetHint(const QString& hint);

signals:
    void Click();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void focusInEvent(QFocusEvent* event) override;
    // Enabled or not, the list's items are so with it, and a listening reader is told.
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The description a reader hears: whether an item is chosen, and the hint.
    void Describe();
    // The accessible focus to the chosen item, while the list has the focus.
    void FocusChosenItem();

    int itemHeight_ = 13;
};
