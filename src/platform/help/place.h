#pragma once
// Where the viewer's window goes: beside the window that asked, wholly on screen, until the reader
// moves or resizes it (HelpViewerPlace in platform/help.h gives the rectangle).

#include <QDeadlineTimer>
#include <QRect>
#include <QSize>

class QWidget;

namespace help {

// The viewer's first size, wide enough for the help file's widest tables.
constexpr QSize ViewerSize(600, 620);

class Placement {
public:
    // Puts the viewer beside the asker (the screen's middle without one), unless the reader has placed it.
    void PlaceBeside(QWidget* viewer, QWidget* asker);
    // The viewer moved or was resized: the frame the window system gave it is pulled back on screen.
    void KeepFrameOnScreen(QWidget* viewer);

private:
    // Where the viewer last put itself; a window found elsewhere was moved or resized by the reader.
    QRect placed_;
    bool readerPlaced_ = false;
    QDeadlineTimer settling_; // runs while the window system puts its frame round the viewer
};

} // namespace help
