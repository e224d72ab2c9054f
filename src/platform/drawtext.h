#pragma once
// Text drawing as the old system's DrawText: lines aligned in a rectangle, tabs expanded, words
// broken onto new lines when they do not fit, '&' as the accelerator prefix unless told not to.

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

class QPainter;
class QFontMetrics;

enum TDrawTextFlags : unsigned {
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
};

// Draws `text` into `rect` with the painter's font and pen, clipped to `rect` only by what the
// painter clips. With DT_CALCRECT nothing is drawn and `rect` gets the size the text needs
// (its left and top stay). Returns the height of the text.
int DrawText(QPainter& painter, const QString& text, QRect& rect, unsigned flags);
// The same measure without a painter.
QRect MeasureText(const QFontMetrics& metrics, const QString& text, int width, unsigned flags);

// `font` narrowed, down to four fifths of its width at most, so that `text` fits `room` pixels; the
// font itself when the text fits. With `mnemonic` an '&' is read as the accelerator's mark.
QFont NarrowedToFit(QFont font, const QString& text, int room, bool mnemonic = false);

// A caption as it is read: the accelerator's '&' dropped and "&&" read as one '&'.
QString ReadableCaption(const QString& caption);
// Tells a listening screen reader that the caption naming `control` has changed, unless the program
// named the control itself.
void CaptionChanged(QWidget* control);
