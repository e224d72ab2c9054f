#include "platform/help/button.h"

#include "platform/bitbtn.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace help {

namespace {

class HelpButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    // Room around the icon and caption for the focus ring, which the style draws 3 pixels in from
    // the button's edges: without it the ring runs through the icon.
    QSize sizeHint() const override { return QToolButton::sizeHint() + QSize(2 * Room, 2 * Room); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (PressesButton(event)) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }

    // The raised frame and the focus ring at the button's edges, as the style has them; the icon and
    // caption that much further in, inside the ring.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        QStyleOptionToolButton frame = option;
        frame.text.clear();
        frame.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, frame);
        const int inset = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) + Room;
        option.rect.adjust(inset, inset, -inset, -inset);
        painter.drawControl(QStyle::CE_ToolButtonLabel, option);
    }

private:
    static constexpr int Room = 3;
};

} // namespace

QToolButton* MakeButton(QWidget* parent, const QString& caption, const QString& description,
                        QStyle::StandardPixmap icon) {
    auto* button = new HelpButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (icon != QStyle::SP_CustomBase)
        button->setIcon(parent->style()->standardIcon(icon));
    QString name = caption;
    button->setAccessibleName(name.remove(QLatin1Char('&')));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    return button;
}

} // namespace help
