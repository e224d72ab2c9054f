#pragma once
// A picture control: shows a picture at its top-left corner, with a hint, a click and a double
// click. As the old toolkit had it, a click comes on the button's release and a double click is a
// click followed by a double click, with no second click.

#include "resources/pictures.h"

#include <QLabel>
#include <QString>

class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);
    // Placed at (left, top) with its size and named, showing one of the program's pictures.
    TImage(QWidget* parent, const QString& name, int left, int top, int width, int height,
           resources::Picture picture);

    void SetHint(const QString& hint) { setToolTip(hint); }

signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
};
