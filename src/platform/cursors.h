#pragma once
// The screen's cursor list: cursors registered under a number, and given to controls by number.

#include <QCursor>
#include <QString>
#include <map>

class QWidget;

constexpr int crDefault = 0;

class TScreen {
public:
    // The cursor registered under index; the arrow when none is.
    QCursor Cursor(int index) const;
    void SetCursor(int index, const QCursor& cursor);
    bool HasCursor(int index) const { return cursors_.contains(index); }

private:
    std::map<int, QCursor> cursors_;
};

TScreen& Screen();

// A cursor built into the program, by its resource name: "HandPtr" is a pointing hand with its hot
// spot at the tip of the index finger (2, 1). An unknown or missing picture gives Qt's pointing hand.
QCursor LoadCursorResource(const QString& name);

// Gives the control the screen cursor of that number and notes the number on it ("Cursor").
void SetControlCursor(QWidget* control, int index);
int ControlCursor(const QWidget* control);
