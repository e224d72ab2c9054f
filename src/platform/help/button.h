#pragma once
// The viewer's buttons: tool buttons with a caption, an icon and a description for the tooltip and a
// screen reader, which Enter presses too, as Space does, like every button of the program.

#include <QStyle>
#include <QToolButton>

namespace help {

// A button of parent's; SP_CustomBase for none.
QToolButton* MakeButton(QWidget* parent, const QString& caption, const QString& description,
                        QStyle::StandardPixmap icon);

} // namespace help
