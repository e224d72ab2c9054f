#pragma once
// A bitmap button: a caption with an '&' accelerator beside or under a glyph, a hint, a help context,
// a kind (a help-kind button with a help context answers its own click) and a Cancel property
// (Esc in its window presses it).
//
// Bind handlers to Click, not to clicked: a help-kind button with a help context sends no Click.

#include "resources/pictures.h"

#include <QPixmap>
#include <QPushButton>
#include <optional>

// Whether a key press presses the focused button, as Space does: Return or the keypad's Enter, with no
// modifier and not held down. No window here has a default button to take it.
bool PressesButton(const QKeyEvent* event);

enum class TBitBtnKind { bkCustom, bkHelp };
enum class TButtonLayout { blGlyphLeft, blGlyphTop };

class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int HelpContext MEMBER HelpContext)

public:
    explicit TBitBtn(QWidget* parent = nullptr);
    // Placed at (left, top) with its size, named, with its caption.
    TBitBtn(QWidget* parent, const QString& name, int left, int top, int width, int height,
            const QString& caption);

    int HelpContext = 0;

    // The glyph: a picture of numGlyphs images side by side (normal, disabled); 0 counts the square
    // images in it. A null picture shows no glyph.
    void SetGlyph(const QPixmap& glyph, int numGlyphs = 0);
    // One of the program's pictures, decoded when the button is first painted, at the button's
    // device pixel ratio.
    void SetGlyph(resources::Picture picture);
    // The glyph as last painted (null before a picture glyph's first paint).
    QPixmap Glyph() const { return normal_; }
    int NumGlyphs() const { return numGlyphs_; }

    void SetKind(TBitBtnKind kind);
    TBitBtnKind Kind() const { return kind_; }
    void SetLayout(TButtonLayout layout);
    TButtonLayout Layout() const { return layout_; }
    void SetHint(const QString& hint) { setToolTip(hint); }
    QString Hint() const { return toolTip(); }
    void SetCancel(bool cancel);
    bool Cancel() const { return cancel_; }

    QSize sizeHint() const override;
    // The caption's room: the button's width inside its bevel, less the glyph beside it.
    int CaptionRoom() const;
    // The font the caption is drawn in: the button's, a little narrower when the caption would
    // otherwise pass its room.
    QFont CaptionFont() const;

signals:
    // The button was pressed and its handler should run.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Pressed();
    QSize GlyphSize() const;
    void DecodeGlyph();

    std::optional<resources::Picture> picture_;
    QPixmap normal_;
    QPixmap disabled_;
    int numGlyphs_ = 0;
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
    bool cancel_ = false;
    class QShortcut* escape_ = nullptr;
};
