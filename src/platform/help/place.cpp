#include "platform/help/place.h"

#include "platform/help.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int ViewerGap = 8;         // between the viewer and the window that asked
constexpr int NarrowestBeside = 480; // the narrowest viewer that shows the help's tables whole

// The widths of the frame the window system draws round a window; none before it is first shown.
QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QRect HelpViewerPlace(const QRect& asker, const QSize& size, const QRect& area) {
    QSize fits = size.boundedTo(area.size());
    const int roomRight = area.right() - asker.right() - ViewerGap;
    const int roomLeft = asker.left() - area.left() - ViewerGap;
    const bool right = roomRight >= roomLeft;
    // Narrower beside the asker rather than over it, while the help's tables still fit.
    if (roomRight < fits.width() && roomLeft < fits.width() &&
        std::max(roomRight, roomLeft) >= NarrowestBeside)
        fits.setWidth(std::max(roomRight, roomLeft));
    int x;
    if (roomRight >= fits.width())
        x = asker.right() + 1 + ViewerGap;
    else if (roomLeft >= fits.width())
        x = asker.left() - ViewerGap - fits.width();
    else
        x = right ? area.right() + 1 - fits.width() : area.left();
    const int y = std::clamp(asker.top(), area.top(), area.bottom() + 1 - fits.height());
    return {std::clamp(x, area.left(), area.right() + 1 - fits.width()), y, fits.width(), fits.height()};
}

namespace help {

void Placement::PlaceBeside(QWidget* viewer, QWidget* asker) {
    if (!placed_.isNull() && QRect(viewer->pos(), viewer->size()) != placed_)
        readerPlaced_ = true;
    // A place the reader gave is kept while the viewer lies wholly on its screen.
    if (readerPlaced_ && viewer->screen() &&
        viewer->screen()->availableGeometry().contains(viewer->frameGeometry()))
        return;
    readerPlaced_ = false;
    QScreen* screen = asker ? asker->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const bool askerShown = asker && asker->isVisible();
    // The frame the window system draws round the viewer: known once it has been shown; before, the
    // asker's is the best guess.
    QMargins frame = FrameOf(viewer);
    if (frame.isNull() && askerShown)
        frame = FrameOf(asker);
    const QRect area = screen->availableGeometry();
    const QRect askerFrame = askerShown ? asker->frameGeometry() : QRect(area.center(), QSize(0, 0));
    const QRect outer = HelpViewerPlace(askerFrame, ViewerSize.grownBy(frame), area);
    settling_.setRemainingTime(1000);
    viewer->resize(outer.size().shrunkBy(frame));
    viewer->move(outer.topLeft());
    placed_ = QRect(viewer->pos(), viewer->size());
}

// The frame the window system gives the viewer may be larger than the one the asker has (a resizable
// window gets a grip along its bottom): once it is known, the viewer's frame is pulled wholly back on
// screen. Only just after the viewer placed itself, never against the reader's own moves.
//
// Whoever moves or resizes it, the viewer never grows past its screen.
void Placement::KeepFrameOnScreen(QWidget* viewer) {
    if (!viewer->isVisible() || !viewer->screen())
        return;
    const QRect area = viewer->screen()->availableGeometry();
    const QRect frame = viewer->frameGeometry();
    const bool tooLarge = frame.width() > area.width() || frame.height() > area.height();
    if (!tooLarge && (readerPlaced_ || placed_.isNull() || settling_.hasExpired() || area.contains(frame)))
        return;
    const QSize border = frame.size() - viewer->size();
    const QSize client = viewer->size().boundedTo(area.size() - border);
    const QSize outer = client + border;
    viewer->resize(client);
    viewer->move(std::clamp(frame.x(), area.left(), area.right() + 1 - outer.width()),
                 std::clamp(frame.y(), area.top(), area.bottom() + 1 - outer.height()));
    placed_ = QRect(viewer->pos(), viewer->size());
}

} // namespace help
