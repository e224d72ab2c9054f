#include "platform/scrollbar.h"

#include "platform/focusring.h"

#include <QKeyEvent>
#include <QPainter>

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

// Qt's scroll bars invert their controls, so on a horizontal bar Right would lower the value and move the
// thumb left. Left and Up take a line off, Right and Down add one, as on the old toolkit's bars.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
    if (orientation() == Qt::Horizontal && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            const bool forward = (event->key() == Qt::Key_Right) != isRightToLeft();
            triggerAction(forward ? SliderSingleStepAdd : SliderSingleStepSub);
            event->accept();
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
}

void TScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusRing(painter, rect());
    }
}
