#pragma once
// A picture control: shows a picture at its top-left corner, with a hint, a click and a double
// click. As the old toolkit had it, a click comes on the button's release and a double click is a
// click followed by a double click, with no second click.

#include <QLabel>
#include <QString>

class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);
    // Placed at (left, top) with its size and named, showing the picture of a resource path (none
    // when the resource is missing).
    TImage(QWidget* parent, const QString& name, int left, int top, int width, int height,
           const QString& picture);

    void SetHint(const QString& hint) { setToolTip(hint); }
    // The resource path of the picture shown (empty when set otherwise).
    QString Picture() const { return picture_; }

signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString picture_;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
};
