#pragma once
// A radio group: an etched frame with a caption holding one radio button per item, laid out in
// columns. Click is sent when the user chooses an item (mouse or keyboard), never when the program
// sets ItemIndex.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QWidget {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    // Placed at (left, top) with its size, named, with its caption and items.
    TRadioGroup(QWidget* parent, const QString& name, int left, int top, int width, int height,
                const QString& caption, const QStringList& items);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetItems(const QStringList& items);
    QStringList Items() const { return items_; }
    void SetColumns(int columns);
    int Columns() const { return columns_; }
    // -1 when no item is chosen.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    void SetHint(const QString& hint) { setToolTip(hint); }
    // The button of an item (nullptr outside the items).
    QRadioButton* Button(int index) const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeButtons();
    void UpdateButtons();

    QString caption_;
    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};
