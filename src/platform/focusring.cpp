/*
 * Draws a focus ring inside `rect`, one pixel in from its right and bottom edges: a solid white
 * line, then a black dotted line over it.
 */
#include "platform/focusring.h"

#include <QPainter>

void DrawFocusRing(QPainter& painter, const QRect& rect) {
    const QRect ring = rect.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(ring);
    painter.restore();
}
