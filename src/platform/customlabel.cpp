/*
 * Draws a caption through DrawText with TextFlags and gives it TMouseEvents' handlers. With
 * AutoSize it fits the widget to the measured text, and it names a FocusControl after the caption
 * unless that control already has a name of its own. Setters return early on an unchanged value,
 * then resize, repaint and rename as their property needs.
 */
#include "platform/customlabel.h"

#include "platform/drawtext.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

TCustomLabel::TCustomLabel(QWidget* parent)
    : QWidget(parent), TMouseEvents(this), color_(palette().color(QPalette::Window)) {
    setMouseTracking(true);
    resize(65, 17);
}

void TCustomLabel::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    AdjustBounds();
    update();
    NameFocusControl();
    // CaptionChanged comes last, once size and name follow the new caption.
    CaptionChanged(this);
}

void TCustomLabel::SetFocusControl(QWidget* control) {
    if (focusControl_ == control)
        return;
    // The old control loses only the name this label gave it; clearing nameGiven_ makes any name
    // the new control already has count as its own.
    if (focusControl_ && !nameGiven_.isEmpty() && focusControl_->accessibleName() == nameGiven_)
        focusControl_->setAccessibleName(QString());
    focusControl_ = control;
    nameGiven_.clear();
    NameFocusControl();
}

// The name a program set itself stays; the one the label gave follows its caption.
void TCustomLabel::NameFocusControl() {
    if (!focusControl_)
        return;
    const QString current = focusControl_->accessibleName();
    if (!current.isEmpty() && current != nameGiven_)
        return;
    // With accelerators shown, the name is ReadableCaption's form of the caption.
    nameGiven_ = showAccelChar_ ? ReadableCaption(caption_) : caption_;
    if (current != nameGiven_)
        focusControl_->setAccessibleName(nameGiven_);
}

void TCustomLabel::SetAlignment(TAlignment alignment) {
    if (alignment_ == alignment)
        return;
    alignment_ = alignment;
    update();
}

void TCustomLabel::SetAutoSize(bool on) {
    if (autoSize_ == on)
        return;
    autoSize_ = on;
    AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool on) {
    if (wordWrap_ == on)
        return;
    wordWrap_ = on;
    AdjustBounds();
    update();
}

void TCustomLabel::SetShowAccelChar(bool on) {
    if (showAccelChar_ == on)
        return;
    showAccelChar_ = on;
    NameFocusControl();
    AdjustBounds();
    update();
}

void TCustomLabel::SetTransparent(bool on) {
    if (transparent_ == on)
        return;
    transparent_ = on;
    update();
}

void TCustomLabel::SetColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

QColor TCustomLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TCustomLabel::SetFontColor(const QColor& color) {
    QPalette colours = palette();
    // A disabled label keeps the system's grey.
    colours.setColor(QPalette::Active, QPalette::WindowText, color);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(colours);
    update();
}

unsigned TCustomLabel::TextFlags() const {
    // Tabs always expand; e.g. a centred, wrapped label showing accelerators gives
    // DT_EXPANDTABS|DT_WORDBREAK|DT_CENTER, and left alignment adds no flag.
    unsigned flags = DT_EXPANDTABS;
    if (wordWrap_)
        flags |= DT_WORDBREAK;
    if (!showAccelChar_)
        flags |= DT_NOPREFIX;
    if (alignment_ == taRightJustify)
        flags |= DT_RIGHT;
    else if (alignment_ == taCenter)
        flags |= DT_CENTER;
    return flags;
}

void TCustomLabel::AdjustBounds() {
    // The size is left alone while csLoading is set.
    if (!autoSize_ || ComponentState.Contains(csLoading))
        return;
    // An empty caption still takes one line.
    QString text = caption_;
    // A lone "&" with accelerators shown draws nothing, so it is measured with a space added too.
    if (text.isEmpty() || (showAccelChar_ && text == QStringLiteral("&")))
        text += u' ';
    const QRect needed = MeasureText(fontMetrics(), text, width(), TextFlags());
    // A wrapped label keeps its width and changes only its height.
    const int newWidth = wordWrap_ ? width() : needed.width();
    // A right-aligned label keeps its right edge.
    const int left = alignment_ == taRightJustify && !wordWrap_ ? x() + width() - newWidth : x();
    setGeometry(left, y(), newWidth, needed.height());
}

void TCustomLabel::changeEvent(QEvent* event) {
    // A new font changes the measured size.
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
    QWidget::changeEvent(event);
}

void TCustomLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    Paint(painter);
}

void TCustomLabel::Paint(QPainter& canvas) {
    if (!transparent_)
        canvas.fillRect(rect(), color_);
    canvas.setFont(font());
    // A disabled label uses the palette's Disabled colour, which SetFontColor leaves alone.
    canvas.setPen(isEnabled() ? FontColor() : palette().color(QPalette::Disabled, QPalette::WindowText));
    QRect r = rect();
    DrawText(canvas, caption_, r, TextFlags());
}

void TCustomLabel::mousePressEvent(QMouseEvent* event) {
    // The default MouseOrigin is (0,0), so points are in the label's own coordinates.
    MousePressed(event);
}

void TCustomLabel::mouseMoveEvent(QMouseEvent* event) {
    MouseMoved(event);
}

void TCustomLabel::mouseReleaseEvent(QMouseEvent* event) {
    MouseReleased(event);
}

void TCustomLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    MouseDoubleClicked(event);
}
