/*
 * Builds a captioned radio group whose buttons, one per item with its index as the QButtonGroup
 * id, are child widgets of the group. SetItems rebuilds the buttons, UpdateButtons copies
 * itemIndex_ onto their checked state, and ArrangeButtons places them again after resizes and font
 * changes. Only a user click writes itemIndex_ and emits Click; SetItemIndex changes the checked
 * buttons silently. paintEvent draws the etched frame and caption itself.
 */
#include "platform/radiogroup.h"

#include "platform/drawtext.h"
#include "platform/fonts.h"
#include "platform/panel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    setFont(WindowFont());
    group_->setExclusive(true);
    // idClicked comes from the user only: a mouse click, or an arrow key moving the choice.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        itemIndex_ = id;
        emit Click();
    });
}

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, int left, int top, int width, int height,
                         const QString& caption, const QStringList& items)
    : TRadioGroup(parent) {
    setObjectName(name);
    setGeometry(left, top, width, height);
    SetCaption(caption);
    SetItems(items);
}

void TRadioGroup::SetCaption(const QString& caption) {
    caption_ = caption;
    ArrangeButtons();
    update();
    CaptionChanged(this);
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + "_" + QString::number(i));
        group_->addButton(button, i);
        buttons_.push_back(button);
        button->show();
    }
    // A choice survives new items only while its index still exists; otherwise nothing is chosen.
    if (itemIndex_ >= items.size())
        itemIndex_ = -1;
    UpdateButtons();
    ArrangeButtons();
}

void TRadioGroup::SetColumns(int columns) {
    // Clamping keeps the column count at least one, so ArrangeButtons never divides by zero.
    columns_ = std::clamp(columns, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    // Any index outside the buttons, including any index before SetItems, means no choice, and no
    // Click is sent.
    itemIndex_ = index >= 0 && index < static_cast<int>(buttons_.size()) ? index : -1;
    UpdateButtons();
}

QRadioButton* TRadioGroup::Button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

void TRadioGroup::UpdateButtons() {
    // A group with no checked button needs exclusivity off to clear the last one.
    group_->setExclusive(false);
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
        buttons_[i]->setChecked(i == itemIndex_);
    group_->setExclusive(true);
}

// Buttons fill the columns top to bottom, sharing the height below the caption line.
void TRadioGroup::ArrangeButtons() {
    // Returning here also avoids dividing by a perColumn of zero.
    if (buttons_.empty())
        return;
    const int textHeight = fontMetrics().height();
    const int count = static_cast<int>(buttons_.size());
    // Example: 5 buttons in 2 columns give perColumn 3; with width 210, height 100 and textHeight
    // 15, buttonWidth is 100, free 80, buttonHeight 26 and topMargin 15 + 1 + 2 / 2 = 17, so
    // button 3 lands at (108, 17).
    const int perColumn = (count + columns_ - 1) / columns_;
    const int buttonWidth = (width() - 10) / columns_;
    const int free = height() - textHeight - 5;
    const int buttonHeight = free / perColumn;
    // The rows left over after equal button heights are split, half above the buttons.
    const int topMargin = textHeight + 1 + (free % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8,
                                 (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The text height feeds the layout, so a new font needs both the buttons' fonts and their
    // places renewed.
    if (event->type() == QEvent::FontChange) {
        for (QRadioButton* button : buttons_)
            button->setFont(font());
        ArrangeButtons();
    }
}

// The etched frame starts half a text line down; the caption sits on it at 8 pixels in.
void TRadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect frame(0, top, width() - 1, height() - top - 1);
    painter.setPen(syscolor::BtnShadow);
    // Shadow and then highlight one pixel lower and to the right give the etched line.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(syscolor::BtnHighlight);
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (!caption_.isEmpty()) {
        // A caption a little wider in today's font than the frame is drawn a little narrower.
        QFont captionFont = font();
        const int room = width() - 8 - 4;
        // The stretch drops one percent at a time and stops once the caption fits; a caption still
        // too wide at 85 is drawn as it is.
        for (int stretch = 99; stretch >= 85 && QFontMetrics(captionFont).horizontalAdvance(caption_) > room;
             --stretch)
            captionFont.setStretch(stretch);
        painter.setFont(captionFont);
        const QFontMetrics captionMetrics(captionFont);
        const QRect text(8, 0, captionMetrics.horizontalAdvance(caption_) + 2, metrics.height());
        // Filling with the window colour hides the frame line behind the caption.
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(text.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
    }
}
