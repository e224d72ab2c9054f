/*
 * Imitates a control with its own window on top of a QWidget, where the window is only the handle_
 * flag and a style. The window is made on first show or by HandleNeeded, through CreateHandle and
 * CreateWnd, which asks the virtual CreateParams for its style. DestroyHandle calls WMDestroy and
 * then drops every timer. Timers are QBasicTimers kept under the caller's id, and their ticks are
 * routed to WMTimer. Scrolled-in areas gather in pending_ until UpdateWindow paints them, and Qt
 * mouse events pass through TMouseEvents to the On handlers in client coordinates.
 */
#include "platform/customcontrol.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

// Modifiers and held buttons fold into one set, e.g. Shift with the left button held gives
// ssShift|ssLeft = 9; ssDouble is never set here.
TShiftState ShiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

// Any other button returns false and leaves out untouched; the callers then drop the event.
bool MouseButtonOf(Qt::MouseButton button, TMouseButton& out) {
    switch (button) {
    case Qt::LeftButton:
        out = mbLeft;
        return true;
    case Qt::RightButton:
        out = mbRight;
        return true;
    case Qt::MiddleButton:
        out = mbMiddle;
        return true;
    default:
        return false;
    }
}

TCustomControl::TCustomControl(QWidget* parent)
    : QWidget(parent), TMouseEvents(this), color_(palette().color(QPalette::Base)) {
    // Tracking lets moves with no button held reach MouseMove.
    setMouseTracking(true);
}

TCustomControl::~TCustomControl() {
    for (auto& [id, timer] : timers_)
        timer.timer.stop();
}

QRect TCustomControl::ClientRect() const {
    // WS_BORDER reserves one pixel on each side for the frame drawn in paintEvent: a 100x40 widget
    // has a client area at (1,1), 98x38.
    return (style_ & WS_BORDER) ? rect().adjusted(1, 1, -1, -1) : rect();
}

void TCustomControl::HandleNeeded() {
    if (!handle_)
        CreateHandle();
}

void TCustomControl::CreateHandle() {
    CreateWnd();
}

void TCustomControl::CreateParams(TCreateParams& params) {
    // No border by default; a subclass adds WS_BORDER here.
    params.Style = 0;
}

void TCustomControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    style_ = params.Style;
    handle_ = true;
    // The update() below repaints the whole control, so nothing marked earlier needs painting
    // separately.
    pending_ = QRegion();
    update();
}

void TCustomControl::DestroyHandle() {
    if (!handle_)
        return;
    // WMDestroy runs while the timers still exist.
    WMDestroy();
    // The window's timers go with it.
    for (auto& [id, timer] : timers_)
        timer.timer.stop();
    timers_.clear();
    handle_ = false;
    style_ = 0;
    pending_ = QRegion();
    update();
}

void TCustomControl::RecreateWnd() {
    // A control without a window is left without one rather than being given one.
    if (!handle_)
        return;
    DestroyHandle();
    CreateHandle();
}

void TCustomControl::WMDestroy() {}

bool TCustomControl::SetTimer(int id, int intervalMs) {
    if (!handle_ || intervalMs < 0)
        return false;
    // Setting an id that is already in use restarts it with the new interval.
    Timer& timer = timers_[id];
    timer.interval = intervalMs;
    timer.timer.start(intervalMs, Qt::PreciseTimer, this);
    return true;
}

// Works even without a window; an unknown id gives false.
bool TCustomControl::KillTimer(int id) {
    auto found = timers_.find(id);
    if (found == timers_.end())
        return false;
    found->second.timer.stop();
    timers_.erase(found);
    return true;
}

bool TCustomControl::TimerRunning(int id) const {
    auto found = timers_.find(id);
    return found != timers_.end() && found->second.timer.isActive();
}

int TCustomControl::TimerInterval(int id) const {
    auto found = timers_.find(id);
    // An unknown id reads as 0, the same as a zero-interval timer.
    return found == timers_.end() ? 0 : found->second.interval;
}

void TCustomControl::timerEvent(QTimerEvent* event) {
    for (auto& [id, timer] : timers_) {
        if (timer.timer.timerId() == event->timerId()) {
            WMTimer(id);
            return;
        }
    }
    // Ticks from timers that are not in the map go on to QWidget.
    QWidget::timerEvent(event);
}

void TCustomControl::WMTimer(int) {}

void TCustomControl::ScrollWindow(int dx, int dy) {
    if (!handle_)
        return;
    const QRect client = ClientRect();
    if (client.isEmpty())
        return;
    // A move beyond the area uncovers all of it; no need to hand Qt a larger one.
    dx = std::clamp(dx, -client.width(), client.width());
    dy = std::clamp(dy, -client.height(), client.height());
    if (dx == 0 && dy == 0)
        return;
    scroll(dx, dy, client);
    QRegion uncovered(client);
    // For that client and dy = 10, the shifted area meets the client in (0,10,100,40), leaving a
    // 100x10 strip at the top marked.
    uncovered -= client.translated(dx, dy).intersected(client);
    pending_ += uncovered;
}

void TCustomControl::UpdateWindow() {
    if (pending_.isEmpty())
        return;
    const QRegion region = pending_;
    // Cleared before painting, so anything marked during the repaint is kept for the next call.
    pending_ = QRegion();
    repaint(region);
}

void TCustomControl::Repaint() {
    // A full repaint covers whatever was marked.
    pending_ = QRegion();
    repaint();
}

// pending_ is left as it is, so a later UpdateWindow still paints it.
void TCustomControl::Invalidate() {
    update();
}

void TCustomControl::SetColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void TCustomControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A control shown on a showing parent gets its window.
    HandleNeeded();
}

void TCustomControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!handle_) {
        // No window: the parent's surface shows through.
        const QWidget* parent = parentWidget();
        painter.fillRect(event->rect(), (parent ? parent : this)->palette().color(QPalette::Window));
        return;
    }
    if (style_ & WS_BORDER) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // The rectangle is shrunk by one so the one-pixel pen stays on the widget's last row and
        // column.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect client = ClientRect();
    painter.setClipRegion(event->region().intersected(client));
    // The clip keeps Paint off the frame, and the translation puts Paint's (0,0) at the client
    // corner.
    painter.translate(client.topLeft());
    Paint(painter);
}

void TCustomControl::Paint(QPainter& canvas) {
    canvas.fillRect(QRect(QPoint(0, 0), ClientRect().size()), color_);
}

void TMouseEvents::Click() {
    if (OnClick)
        OnClick(control_);
}

void TMouseEvents::DblClick() {
    if (OnDblClick)
        OnDblClick(control_);
}

void TMouseEvents::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(control_, button, shift, x, y);
}

void TMouseEvents::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(control_, shift, x, y);
}

void TMouseEvents::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(control_, button, shift, x, y);
}

void TMouseEvents::MousePressed(QMouseEvent* event) {
    TMouseButton button;
    if (!MouseButtonOf(event->button(), button))
        return;
    // Only a left press arms a click.
    if (button == mbLeft)
        pressed_ = true;
    // With a border, a press at widget point (5,5) is reported at (4,4).
    const QPoint at = event->position().toPoint() - MouseOrigin();
    MouseDown(button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
}

void TMouseEvents::MouseMoved(QMouseEvent* event) {
    const QPoint at = event->position().toPoint() - MouseOrigin();
    MouseMove(ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
}

void TMouseEvents::MouseReleased(QMouseEvent* event) {
    TMouseButton button;
    if (!MouseButtonOf(event->button(), button))
        return;
    const QPoint at = event->position().toPoint() - MouseOrigin();
    // This is decided before pressed_ is reset and is tested against the whole widget, frame
    // included; MouseUp runs before Click.
    const bool click = button == mbLeft && pressed_ && control_->rect().contains(event->position().toPoint());
    if (button == mbLeft)
        pressed_ = false;
    MouseUp(button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
    if (click)
        Click();
}

void TMouseEvents::MouseDoubleClicked(QMouseEvent* event) {
    // A left double click reaches DblClick before the MouseDown that follows.
    if (event->button() == Qt::LeftButton)
        DblClick();
    MousePressed(event);
}

QPoint TCustomControl::MouseOrigin() const {
    return ClientRect().topLeft();
}

void TCustomControl::mousePressEvent(QMouseEvent* event) {
    MousePressed(event);
}

void TCustomControl::mouseMoveEvent(QMouseEvent* event) {
    MouseMoved(event);
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event) {
    MouseReleased(event);
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* event) {
    MouseDoubleClicked(event);
}
