#pragma once
// A label with no window of its own: it paints on its parent's surface (a child widget that
// fills no background when transparent). Caption, alignment, automatic sizing, accelerator
// character, word wrap, focus control, click events and mouse events as the old toolkit had.

#include "platform/customcontrol.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TCustomLabel : public QWidget, public TMouseEvents {
    Q_OBJECT

public:
    explicit TCustomLabel(QWidget* parent = nullptr);

    TComponentState ComponentState;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    // The control the label names: a screen reader calls it by the label's text (unless the program
    // named the control itself), and follows the label's caption as it changes.
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control);
    // The label's own colour behind the text, painted unless transparent.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    // The font's colour is the widget's window-text colour.
    QColor FontColor() const;
    void SetFontColor(const QColor& color);

protected:
    // Draws the label on its area; the base draws the caption.
    virtual void Paint(QPainter& canvas);
    // The flags for DrawText that the caption is drawn with.
    unsigned TextFlags() const;
    void AdjustBounds();

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    bool transparent_ = false;
    void NameFocusControl();

    QPointer<QWidget> focusControl_;
    QString nameGiven_;
    QColor color_;
};
