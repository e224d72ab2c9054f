/*
 * Turns the label's mouse events into Click and DblClick signals. A left press arms pressed_, and
 * its release inside the control emits Click. A double click emits DblClick and marks the release
 * that follows, so that release emits nothing.
 */
#include "platform/image.h"

#include <QMouseEvent>
#include <QPixmap>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TImage::TImage(QWidget* parent, const QString& name, int left, int top, int width, int height,
               resources::Picture picture)
    : TImage(parent) {
    setObjectName(name);
    setGeometry(left, top, width, height);
    resources::SetLabelPicture(this, picture);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    event->accept();
    pressed_ = false;
    // The release that ends a double click sends nothing more.
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    // A release dragged outside the picture ends the press without a click.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The double click arms pressed_ again, so the release that follows is still taken and
    // accepted, but it is swallowed.
    pressed_ = true;
    afterDoubleClick_ = true;
    emit DblClick();
}
