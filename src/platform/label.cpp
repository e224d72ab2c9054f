#include "platform/label.h"

#include "platform/fonts.h"

TLabel::TLabel(QWidget* parent) : TCustomLabel(parent) {
    setFont(WindowFont());
}

TLabel::TLabel(QWidget* parent, const QString& name, int left, int top, const QString& caption)
    : TLabel(parent) {
    setObjectName(name);
    move(left, top);
    SetCaption(caption);
}
