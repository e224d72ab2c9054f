#include "platform/label.h"

#include "platform/fonts.h"

// Drawn on its parent's face, as a label that takes its parent's colour.
TLabel::TLabel(QWidget* parent) : TCustomLabel(parent) {
    setFont(WindowFont());
    SetTransparent(true);
}

TLabel::TLabel(QWidget* parent, const QString& name, int left, int top, const QString& caption)
    : TLabel(parent) {
    setObjectName(name);
    move(left, top);
    SetCaption(caption);
}
