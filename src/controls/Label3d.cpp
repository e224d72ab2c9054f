#include "controls/Label3d.h"

#include "platform/drawtext.h"

#include <QPainter>
#include <algorithm>

TLabel3D::TLabel3D(QWidget* owner) : TCustomLabel(owner) {
    offset_ = 1;
    SetTransparent(true);
    // "Arial" resolves to a metric twin through fontconfig.
    QFont face(QStringLiteral("Arial"));
    face.setPointSize(8);
    face.setBold(true);
    setFont(face);
    SetFontColor(Qt::blue);
}

void TLabel3D::SetOffset(int offset) {
    if (offset == offset_)
        return;
    offset_ = offset;
    update();
}

void TLabel3D::SetLabelStyle(TLabelStyle style) {
    if (style == labelStyle_)
        return;
    if (asButton_ && ComponentState.Contains(csDesigning))
        SetAsButton(false);
    // Negated as 32-bit arithmetic does it: the most negative offset has no opposite and stays.
    SetOffset(static_cast<int>(0u - static_cast<unsigned>(offset_)));
    labelStyle_ = style;
}

void TLabel3D::SetAsButton(bool on) {
    if (on == asButton_)
        return;
    if (on && labelStyle_ != lsRaised)
        SetLabelStyle(lsRaised);
    asButton_ = on;
}

void TLabel3D::Paint(QPainter& canvas) {
    canvas.setBrush(Qt::NoBrush);
    canvas.setFont(font());
    const QColor own = FontColor();
    // The copies always break words and always take '&' as a prefix, and show at most 255
    // characters; the caption drawn last follows the label's own settings.
    unsigned flags = DT_EXPANDTABS | DT_WORDBREAK;
    if (Alignment() == taRightJustify)
        flags |= DT_RIGHT;
    else if (Alignment() == taCenter)
        flags |= DT_CENTER;
    const QString copy = Caption().left(255);
    // A copy moved further than this is far outside the label; the bound keeps the rectangles'
    // sums within an int.
    constexpr int far = 1 << 20;
    const int offset = std::clamp(offset_, -far, far);
    canvas.setPen(Qt::white);
    QRect r = QRect(0, 0, width(), height()).translated(-offset, -offset);
    DrawText(canvas, copy, r, flags);
    canvas.setPen(Qt::black);
    r = QRect(0, 0, width(), height()).translated(offset, offset);
    DrawText(canvas, copy, r, flags);
    canvas.setPen(own);
    TCustomLabel::Paint(canvas);
}

bool TLabel3D::Inside(int x, int y) const {
    // The bottom row just below the label still counts: the bounds are as the label always had them.
    return x >= 0 && x < width() && y >= 0 && y <= height();
}

void TLabel3D::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!asButton_) {
        TCustomLabel::MouseDown(button, shift, x, y);
        return;
    }
    if (button == mbLeft && labelStyle_ != lsLowered && isEnabled())
        SetLabelStyle(lsLowered);
}

void TLabel3D::MouseMove(TShiftState shift, int x, int y) {
    if (!asButton_) {
        TCustomLabel::MouseMove(shift, x, y);
        return;
    }
    if (shift != ssLeft)
        return;
    const bool inside = Inside(x, y);
    if (inside != (labelStyle_ == lsLowered))
        SetLabelStyle(inside ? lsLowered : lsRaised);
}

void TLabel3D::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (!asButton_) {
        TCustomLabel::MouseUp(button, shift, x, y);
        return;
    }
    if (Inside(x, y))
        SetLabelStyle(lsRaised);
}
