/*
 * Draws the old-style panel: paintEvent peels rings off the widget's rectangle from the outside in
 * (border line, outer bevel, border in the panel's colour, inner bevel) and fills what is left as
 * the face, with the caption centred. FrameWidth adds up the same ring widths, so it matches the
 * face that paintEvent leaves. Each setter stores its value and asks for a repaint; SetColor also
 * sets the palette's window colour.
 */
#include "platform/panel.h"

#include "platform/drawtext.h"
#include "platform/fonts.h"

#include <QPainter>

namespace {

// Lines of `width` pixels along the top-left in one colour and the bottom-right in another, each
// ring one pixel further in; rect shrinks by the rings drawn.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width) {
    // Stops early once the rectangle is empty; for a 10 by 10 rect and width 2, rings sit at 0 and
    // 9, then at 1 and 8, leaving a 6 by 6 rect from (2, 2).
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        // The top and left lines stop one pixel short, so the bottom-right colour takes both far
        // corners.
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

void Bevel(QPainter& painter, QRect& rect, TPanelBevel bevel, int width) {
    if (bevel == TPanelBevel::bvNone)
        return;
    const bool raised = bevel == TPanelBevel::bvRaised;
    Frame3D(painter, rect, raised ? syscolor::BtnHighlight : syscolor::BtnShadow,
            raised ? syscolor::BtnShadow : syscolor::BtnHighlight, width);
}

} // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    setFont(WindowFont());
}

TPanel::TPanel(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : TPanel(parent) {
    setObjectName(name);
    setGeometry(left, top, width, height);
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    bevelOuter_ = bevel;
    update();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
    bevelInner_ = bevel;
    update();
}

// At least 1, so a bevel that is not bvNone always draws a ring.
void TPanel::SetBevelWidth(int width) {
    bevelWidth_ = std::max(1, width);
    update();
}

void TPanel::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    update();
}

void TPanel::SetBorderStyle(TPanelBorderStyle style) {
    borderStyle_ = style;
    update();
}

void TPanel::SetColor(const QColor& color) {
    color_ = color;
    // Controls placed on the panel take its colour as their own background.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    update();
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
    CaptionChanged(this);
}

void TPanel::SetTable(const QList<QWidget*>& headers, const QList<QList<QWidget*>>& rows,
                      const QString& unit) {
    tableHeaders_ = headers;
    tableRows_ = rows;
    tableUnit_ = unit;
}

// Example: single border, raised outer bevel of width 2, border width 3 and a lowered inner bevel
// give 1 + 2 + 3 + 2 = 8 pixels per edge.
int TPanel::FrameWidth() const {
    return (borderStyle_ == TPanelBorderStyle::bsSingle ? 1 : 0) +
           (bevelOuter_ != TPanelBevel::bvNone ? bevelWidth_ : 0) + borderWidth_ +
           (bevelInner_ != TPanelBevel::bvNone ? bevelWidth_ : 0);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    if (borderStyle_ == TPanelBorderStyle::bsSingle)
        Frame3D(painter, rect, syscolor::WindowFrame, syscolor::WindowFrame, 1);
    Bevel(painter, rect, bevelOuter_, bevelWidth_);
    Frame3D(painter, rect, color_, color_, borderWidth_);
    Bevel(painter, rect, bevelInner_, bevelWidth_);
    painter.fillRect(rect, color_);
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect, Qt::AlignCenter, caption_);
    }
}
