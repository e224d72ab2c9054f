/*
 * Gives forms their behaviour. One file-wide main-form pointer decides whether Close ends the
 * program or only hides the form. Show centres a form the first time and then restores, raises and
 * activates it. The title bar's close goes through Close, so OnClose sees every close.
 */
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace {
// Null until SetMainForm; while it is null, Close hides every form.
TForm* mainForm = nullptr;
}

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

void KeepFocusShown(QWidget* window, const QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        window->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool TForm::event(QEvent* event) {
    // The base handles the event first, so the attribute is set after Qt's own show and activate
    // handling.
    const bool done = QWidget::event(event);
    KeepFocusShown(this, event);
    return done;
}

TForm* TForm::MainForm() {
    return mainForm;
}

void TForm::SetMainForm(TForm* form) {
    mainForm = form;
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::CentreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Uses the frame once the window manager has given one wider than the client area; before the
    // first show it adds the fixed frame instead. Example: client 400×300 on a 1920×1040 area at
    // 0,0 gives outer 408×327 and a position of 756,356.
    const QSize outer = frameGeometry().size().isValid() && frameGeometry().width() > width()
                            ? frameGeometry().size()
                            : size() + QSize(FrameWidth, FrameHeight);
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void ShowRestored(QWidget* window) {
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

void TForm::Show() {
    if (!centred_) {
        CentreOnScreen();
        centred_ = true;
    }
    ShowRestored(this);
    raise();
    activateWindow();
    emit Shown();
}

void TForm::Hide() {
    hide();
}

void TForm::Close() {
    // A Close called from inside OnClose returns at once.
    if (closing_)
        return;
    closing_ = true;
    TCloseAction action = this == mainForm ? TCloseAction::caFree : TCloseAction::caHide;
    if (OnClose)
        OnClose(this, action);
    // Cleared before the action is carried out, so later Close calls work.
    closing_ = false;
    if (action == TCloseAction::caNone)
        return;
    // For the main form, any action except caNone ends the program, caMinimize included.
    if (this == mainForm) {
        hide();
        QApplication::quit();
        return;
    }
    if (action == TCloseAction::caMinimize)
        showMinimized();
    else
        hide();
}

void TForm::closeEvent(QCloseEvent* event) {
    // The title bar's close command takes the same road as Close; hiding is ours to do.
    event->ignore();
    Close();
}
