#pragma once
// The windows' scroll bar: the arrow keys move the thumb the way they point.

#include <QScrollBar>

class TScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
