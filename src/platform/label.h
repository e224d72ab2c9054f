#pragma once
// The plain label of the windows: a windowless label in the window font that sizes itself to its
// caption (a right-justified one keeps its right edge).

#include "platform/customlabel.h"

class TLabel : public TCustomLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);
    // Placed with its top-left corner at (left, top), named, with its caption.
    TLabel(QWidget* parent, const QString& name, int left, int top, const QString& caption);

    void SetHint(const QString& hint) { setToolTip(hint); }
};
