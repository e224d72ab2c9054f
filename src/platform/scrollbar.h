#pragma once
// The windows' scroll bar: the arrow keys move the thumb the way they point, and a dotted ring shows
// that it has the focus.

#include <QScrollBar>

class TScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
