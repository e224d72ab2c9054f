#pragma once
// A label that looks embossed or engraved: the caption is drawn over a white copy and a black
// copy moved diagonally apart. Optionally it sinks like a push button under the left mouse button.

#include "platform/customlabel.h"

enum TLabelStyle : unsigned char { lsRaised = 0, lsLowered = 1 };

class TLabel3D : public TCustomLabel {
    Q_OBJECT
    Q_PROPERTY(int Offset READ Offset WRITE SetOffset)
    Q_PROPERTY(bool AsButton READ AsButton WRITE SetAsButton)
    Q_PROPERTY(int LabelStyle READ LabelStyleValue WRITE SetLabelStyleValue)

public:
    explicit TLabel3D(QWidget* owner = nullptr);

    int Offset() const { return offset_; }
    void SetOffset(int offset);
    TLabelStyle LabelStyle() const { return labelStyle_; }
    void SetLabelStyle(TLabelStyle style);
    bool AsButton() const { return asButton_; }
    void SetAsButton(bool on);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void Paint(QPainter& canvas) override;

private:
    int LabelStyleValue() const { return labelStyle_; }
    void SetLabelStyleValue(int style) { SetLabelStyle(style == lsLowered ? lsLowered : lsRaised); }
    bool Inside(int x, int y) const;

    int offset_ = 0;
    TLabelStyle labelStyle_ = lsRaised;
    bool asButton_ = false;
};
