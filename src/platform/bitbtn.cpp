/*
 * Draws a push button with a glyph picture beside or above its caption, placed by hand rather than
 * by the style. A glyph comes either as a strip of side-by-side images, cut at once into a normal
 * and a disabled image, or as a resource picture whose image is only decoded at paint time.
 * sizeHint, CaptionRoom and paintEvent share the glyph size and spacing, so the measured room and
 * the painted layout agree. Clicks go through Pressed, where a help-kind button may open help
 * instead of emitting Click; Return, Enter and an optional Escape shortcut also click it.
 */
#include "platform/bitbtn.h"

#include "platform/application.h"
#include "platform/drawtext.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {
constexpr int GlyphSpacing = 4;
// The bevel and a pixel of air on each side of the caption.
constexpr int CaptionMargin = 3;
} // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    // Not an auto-default button: Return and Enter are handled in keyPressEvent instead, so they
    // click only the focused button.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TBitBtn::Pressed);
}

TBitBtn::TBitBtn(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 const QString& caption)
    : TBitBtn(parent) {
    setObjectName(name);
    setGeometry(left, top, width, height);
    setText(caption);
}

// Everything from an earlier glyph, the resource picture included, is dropped first, so a null
// pixmap leaves the button with no glyph.
void TBitBtn::SetGlyph(const QPixmap& glyph, int numGlyphs) {
    picture_.reset();
    normal_ = {};
    disabled_ = {};
    numGlyphs_ = 0;
    if (glyph.isNull()) {
        update();
        return;
    }
    if (numGlyphs <= 0) {
        // Square images side by side, as many as fit.
        const int side = glyph.height();
        // A 32x16 strip gives 2 images and a 40x16 strip gives 1, since 40 is not a multiple of
        // 16; a zero height also gives 1.
        numGlyphs = side > 0 && glyph.width() % side == 0 ? glyph.width() / side : 1;
        // A 64x16 strip gives 4 slices of 16: the first is the normal image, the second the
        // disabled one, and the rest are not used.
        numGlyphs = std::clamp(numGlyphs, 1, 4);
    }
    numGlyphs_ = numGlyphs;
    const int width = glyph.width() / numGlyphs;
    normal_ = glyph.copy(0, 0, width, glyph.height());
    if (numGlyphs >= 2)
        disabled_ = glyph.copy(width, 0, width, glyph.height());
    updateGeometry();
    update();
}

void TBitBtn::SetGlyph(resources::Picture picture) {
    // Clears any pixmap glyph; normal_ stays empty until DecodeGlyph fills it when the button
    // paints.
    SetGlyph(QPixmap());
    picture_ = picture;
    numGlyphs_ = 1;
    updateGeometry();
}

QSize TBitBtn::GlyphSize() const {
    // The size comes from the picture's logical size, so the button can be measured before its
    // image is decoded.
    if (picture_)
        return resources::LogicalSize(*picture_);
    return normal_.isNull() ? QSize() : normal_.deviceIndependentSize().toSize();
}

// A picture glyph is decoded for the button's device pixel ratio the first time it is needed there.
void TBitBtn::DecodeGlyph() {
    if (picture_)
        resources::KeepDecoded(normal_, *picture_, devicePixelRatioF());
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    if (kind == TBitBtnKind::bkHelp) {
        // A caption or glyph set earlier is kept; only missing ones get the help defaults.
        if (text().isEmpty())
            setText(tr("&Help"));
        if (normal_.isNull() && !picture_)
            SetGlyph(resources::Picture::GlyphHelpKind);
    }
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    updateGeometry();
    update();
}

void TBitBtn::SetCancel(bool cancel) {
    cancel_ = cancel;
    // Only one Escape shortcut is ever made; turning cancel off disables it rather than deleting
    // it.
    if (cancel && !escape_) {
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape_->setContext(Qt::WindowShortcut);
        connect(escape_, &QShortcut::activated, this, [this] {
            // Escape in the window clicks the button only while it can be seen and used.
            if (isVisible() && isEnabled())
                click();
        });
    }
    if (escape_)
        escape_->setEnabled(cancel);
}

// A help-kind button opens the nearest non-zero help context itself and leaves its handler alone.
void TBitBtn::Pressed() {
    if (kind_ == TBitBtnKind::bkHelp && Application) {
        // Walks from the button up to its window, so a context on the button or on any container
        // inside the window counts. If none is non-zero, Click is emitted as for any other button.
        for (QWidget* widget = this; widget; widget = widget->parentWidget()) {
            if (const int context = HelpContextOf(widget)) {
                Application->HelpContext(context);
                return;
            }
            if (widget->isWindow())
                break;
        }
    }
    emit Click();
}

bool PressesButton(const QKeyEvent* event) {
    // Return or Enter, alone or with only the keypad flag, and not a held key's repeats, so one
    // press clicks once.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat();
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    if (PressesButton(event)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QSize TBitBtn::sizeHint() const {
    const QFontMetrics metrics(font());
    const QSize textSize = metrics.size(Qt::TextShowMnemonic, text());
    const QSize glyph = GlyphSize();
    QSize content;
    if (layout_ == TButtonLayout::blGlyphTop)
        content = QSize(std::max(textSize.width(), glyph.width()),
                        textSize.height() + glyph.height() + (glyph.isEmpty() ? 0 : GlyphSpacing));
    else
        content = QSize(textSize.width() + glyph.width() + (glyph.isEmpty() ? 0 : GlyphSpacing),
                        std::max(textSize.height(), glyph.height()));
    // With text 40x15 and a 16x16 glyph on the left: 40+16+4 = 60 wide and 16 high, so 76x26 with
    // the frame allowance.
    return content + QSize(16, 10);
}

int TBitBtn::CaptionRoom() const {
    // A 75-pixel button with a 16-pixel glyph on the left leaves 75-6-20 = 49 pixels; a glyph on
    // top takes no width away.
    int room = width() - 2 * CaptionMargin;
    if (layout_ == TButtonLayout::blGlyphLeft) {
        const QSize glyph = GlyphSize();
        if (!glyph.isEmpty())
            room -= glyph.width() + GlyphSpacing;
    }
    return room;
}

QFont TBitBtn::CaptionFont() const {
    // As a fixed label narrows.
    return NarrowedToFit(font(), text(), CaptionRoom(), true);
}

// The frame comes from the style; glyph and caption are placed as the old toolkit placed them: the
// pair centred, the glyph left of or above the caption.
void TBitBtn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel is drawn without text or icon so the style does not draw them in its own places.
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    DecodeGlyph();
    QPixmap glyph = isEnabled() || disabled_.isNull() ? normal_ : disabled_;
    // Without a disabled slice, Qt's disabled rendering of the normal image is used at the same
    // size and pixel ratio.
    if (!isEnabled() && disabled_.isNull() && !normal_.isNull())
        glyph = QIcon(normal_).pixmap(normal_.deviceIndependentSize().toSize(), normal_.devicePixelRatio(),
                                      QIcon::Disabled);
    const QSize glyphSize = glyph.isNull() ? QSize() : glyph.deviceIndependentSize().toSize();

    const QFont captionFont = CaptionFont();
    painter.setFont(captionFont);
    const QFontMetrics metrics(captionFont);
    const QSize textSize = metrics.size(Qt::TextShowMnemonic, text());
    QRect area = rect();
    if (isDown() || isChecked())
        area.translate(1, 1);
    const bool hasGlyph = !glyphSize.isEmpty();
    const bool hasText = !text().isEmpty();
    const int spacing = hasGlyph && hasText ? GlyphSpacing : 0;

    QRect glyphRect;
    QRect textRect;
    if (layout_ == TButtonLayout::blGlyphTop) {
        const int total = glyphSize.height() + spacing + (hasText ? textSize.height() : 0);
        const int top = area.top() + (area.height() - total) / 2;
        glyphRect = QRect(area.left() + (area.width() - glyphSize.width()) / 2, top, glyphSize.width(),
                          glyphSize.height());
        textRect = QRect(area.left(), top + glyphSize.height() + spacing, area.width(), textSize.height());
    } else {
        const int total = glyphSize.width() + spacing + (hasText ? textSize.width() : 0);
        // A 75-pixel-wide area holding a 16-pixel glyph, 4 of spacing and 40 of text centres the
        // 60-pixel pair at x = 7.
        const int left = area.left() + (area.width() - total) / 2;
        glyphRect = QRect(left, area.top() + (area.height() - glyphSize.height()) / 2, glyphSize.width(),
                          glyphSize.height());
        textRect = QRect(left + glyphSize.width() + spacing, area.top(), textSize.width(), area.height());
    }
    // At its own size from its corner: a glyph scaled to a ratio such as 125 % is painted pixel for
    // pixel, even where its size is not a whole number of the button's pixels.
    if (hasGlyph)
        painter.drawPixmap(QPointF(glyphRect.topLeft()), glyph);
    if (hasText) {
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, textRect, flags, palette(), isEnabled(), text(),
                              QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is drawn 4 pixels inside the button's edge.
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
