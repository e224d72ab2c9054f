#pragma once
// The focus ring of the controls whose own look shows no focus (the scroll bars, the read-only answer
// fields, a list with no item chosen): a dotted line just inside the control, black over white so it
// shows on any colour. Each of those controls draws it last in its own paint.

#include <QRect>

class QPainter;

void DrawFocusRing(QPainter& painter, const QRect& rect);
