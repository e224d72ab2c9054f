/*
 * Keeps numbered cursors in one TScreen, built on the first call to Screen(), and gives them to
 * widgets: SetControlCursor looks the number up and stores it as the widget's "Cursor" property,
 * which ControlCursor reads back.
 */
#include "platform/cursors.h"

#include "resources/pictures.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

QCursor TScreen::Cursor(int index) const {
    const auto found = cursors_.find(index);
    return found != cursors_.end() ? found->second : QCursor(Qt::ArrowCursor);
}

void TScreen::SetCursor(int index, const QCursor& cursor) {
    cursors_[index] = cursor;
}

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

QCursor LoadCursorResource(const QString& name) {
    if (name.compare("HandPtr", Qt::CaseInsensitive) == 0) {
        // Before the application object exists, the hand is built at a ratio of 1.0.
        const QCursor hand = resources::HandPtrCursor(qApp ? qApp->devicePixelRatio() : 1.0);
        if (!hand.pixmap().isNull())
            return hand;
    }
    return QCursor(Qt::PointingHandCursor);
}

void SetControlCursor(QWidget* control, int index) {
    control->setCursor(Screen().Cursor(index));
    control->setProperty("Cursor", index);
}

int ControlCursor(const QWidget* control) {
    const QVariant index = control->property("Cursor");
    // A widget never given a cursor this way reads as crDefault.
    return index.isValid() ? index.toInt() : crDefault;
}
