#pragma once
// A control with a window of its own, as the old toolkit had it. The Qt widget stands for the
// control; its "window" is a handle we create when the control is first shown or when an
// operation needs it, and destroy while the object lives on. Timers belong to that window and
// die with it; scrolling moves the window's pixels and repaints only what was uncovered.

#include "platform/componentstate.h"

#include <QBasicTimer>
#include <QColor>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>

using TNotifyEvent = std::function<void(QObject* sender)>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem : unsigned {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
    ssDouble = 1 << 6,
};
using TShiftState = unsigned;
using TMouseEvent =
    std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, TShiftState shift, int x, int y)>;

// Window style bits our controls use.
enum : unsigned { WS_BORDER = 0x00800000u };

struct TCreateParams {
    unsigned Style = 0;
};

// Mouse translation shared by our controls.
TShiftState ShiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
bool MouseButtonOf(Qt::MouseButton button, TMouseButton& out);

// The mouse plumbing our controls share: Qt's mouse events become MouseDown, MouseMove, MouseUp,
// Click and DblClick, each calling its handler where one is set, with the control as the sender. A
// left press and a left release over the control make a click. Points are counted from MouseOrigin().
class TMouseEvents {
public:
    explicit TMouseEvents(QWidget* control) : control_(control) {}
    virtual ~TMouseEvents() = default;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // In the control's own coordinates; public so tests can drive them.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

protected:
    virtual void Click();
    virtual void DblClick();
    // Where the control's coordinates start, in the widget's.
    virtual QPoint MouseOrigin() const { return {}; }
    // The control's Qt mouse events, handed on by its event handlers.
    void MousePressed(QMouseEvent* event);
    void MouseMoved(QMouseEvent* event);
    void MouseReleased(QMouseEvent* event);
    void MouseDoubleClicked(QMouseEvent* event);

private:
    QWidget* control_;
    bool pressed_ = false;
};

class TCustomControl : public QWidget, public TMouseEvents {
    Q_OBJECT

public:
    explicit TCustomControl(QWidget* parent = nullptr);
    ~TCustomControl() override;

    TComponentState ComponentState;

    // The window's life cycle.
    bool HandleAllocated() const { return handle_; }
    void HandleNeeded();
    void DestroyHandle();
    void RecreateWnd();
    // The style the window was created with (0 while it has none).
    unsigned WindowStyle() const { return style_; }
    // The area inside the window's frame, in the control's coordinates.
    QRect ClientRect() const;

    // Timers bound to the window: a timer needs the window, and its ticks reach WMTimer.
    bool SetTimer(int id, int intervalMs);
    bool KillTimer(int id);
    bool TimerRunning(int id) const;
    int TimerInterval(int id) const;

    // Moves the client area's pixels and marks the uncovered part for repainting.
    void ScrollWindow(int dx, int dy);
    // Repaints at once what is marked.
    void UpdateWindow();
    // Repaints the whole control at once.
    void Repaint();
    // Marks the whole control for repainting later.
    void Invalidate();

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // The handlers of the window's messages; public so that a tick can be driven directly.
    virtual void WMTimer(int id);

protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    // The window is going away: the object stays.
    virtual void WMDestroy();
    // Draws the client area; the painter's origin is the client area's corner.
    virtual void Paint(QPainter& canvas);
    // The client area's corner.
    QPoint MouseOrigin() const override;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CreateHandle();
    struct Timer {
        QBasicTimer timer;
        int interval = 0;
    };
    std::map<int, Timer> timers_;
    bool handle_ = false;
    unsigned style_ = 0;
    QColor color_;
    QRegion pending_;
};
