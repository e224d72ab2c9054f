#include "controls/Bmscroll.h"

#include "platform/maker.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cstdint>
#include <limits>

QString TBMScroll::PictureWords() {
    //: What a screen reader says of the banner: %1 the maker's address, %2 the call to ask for a brochure.
    return tr("%1. %2").arg(QString::fromUtf8(maker::Address), QCoreApplication::translate("maker", maker::Brochure));
}

TBMScroll::TBMScroll(QWidget* owner) : TCustomControl(owner), owner_(owner) {
    // We paint every pixel ourselves: no background erase before Paint, and the pixels that
    // ScrollWindow moves stay valid.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, 80, 80);
}

TBMScroll::~TBMScroll() {
    // The window goes before the object: a running banner stops its timer and its sound.
    DestroyHandle();
}

void TBMScroll::StartSound(const QString& name) {
    PlaySoundFile(name, SND_ASYNC | SND_NODEFAULT | (SoundLoop ? SND_LOOP : 0u));
}

void TBMScroll::SetScrollIt(bool on) {
    if (on == scrollIt_)
        return;
    scrollIt_ = on;
    if (on) {
        // Read from a window description: the window's creation starts the run.
        if (ComponentState.Contains(csReading))
            return;
        HandleNeeded();
        SetTimer(ScrollTimer, scrollTime_);
        LoopsLeft = ScrollLoops;
        if (!soundFile_.isEmpty() && !ComponentState.Contains(csDesigning))
            StartSound(soundFile_);
    } else {
        HandleNeeded();
        KillTimer(ScrollTimer);
        PlaySoundFile(QString(), SND_SYNC);
        if (ScrollPos != 0 && ComponentState.Contains(csDesigning)) {
            ScrollPos = 0;
            Repaint();
        }
    }
}

void TBMScroll::SetScrollTime(int ms) {
    if (ms < 10 || ms > 5000 || ms == scrollTime_)
        return;
    scrollTime_ = ms;
    if (scrollIt_) {
        KillTimer(ScrollTimer);
        HandleNeeded();
        SetTimer(ScrollTimer, scrollTime_);
    }
}

void TBMScroll::SetSoundFile(const QString& name) {
    soundFile_ = name;
    if (scrollIt_) {
        PlaySoundFile(QString(), SND_SYNC);
        if (!name.isEmpty() && !ComponentState.Contains(csDesigning))
            StartSound(name);
    }
}

void TBMScroll::SetBitmap(const QImage& picture) {
    picture_.reset();
    bitmap_ = picture;
    SetScrollIt(false);
    Invalidate();
}

void TBMScroll::SetBitmap(resources::Picture picture) {
    SetBitmap(QImage());
    picture_ = picture;
}

QSize TBMScroll::PictureSize() const {
    if (picture_)
        return resources::LogicalSize(*picture_);
    return bitmap_.isNull() ? QSize(0, 0) : bitmap_.deviceIndependentSize().toSize();
}

int TBMScroll::PictureHeight() const {
    return PictureSize().height();
}

// The drawing for the banner's device pixel ratio, decoded where the banner is first painted.
void TBMScroll::DecodePicture() {
    if (picture_)
        resources::KeepDecoded(bitmap_, *picture_, devicePixelRatioF());
}

void TBMScroll::SetBorderStyle(TBorderStyle style) {
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    RecreateWnd();
}

void TBMScroll::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (borderStyle_ == bsSingle)
        params.Style |= WS_BORDER;
}

void TBMScroll::CreateWnd() {
    TCustomControl::CreateWnd();
    ScrollPos = 0;
    if (AutoScroll) {
        scrollIt_ = false;
        SetScrollIt(true);
    }
}

void TBMScroll::WMDestroy() {
    if (scrollIt_) {
        KillTimer(ScrollTimer);
        PlaySoundFile(QString(), SND_SYNC);
    }
    TCustomControl::WMDestroy();
}

void TBMScroll::WMTimer(int) {
    const int h = PictureHeight();
    if (h == 0)
        return;
    // Worked in 64 bits and brought into 0 .. h - 1 whatever the sign of the step, so a step
    // below zero moves the picture down and a huge one cannot overflow.
    const std::int64_t moved = std::int64_t{ScrollPos} + ScrollStep;
    const std::int64_t wrapped = ((moved % h) + h) % h;
    ScrollPos = static_cast<int>(wrapped);
    // A pass is complete when the picture wraps: going up, the new row is below the step;
    // going down, the row passed above the top.
    const bool passDone = ScrollStep >= 0 ? ScrollPos < ScrollStep : moved < 0;
    if (passDone && ScrollLoops > 0 && !ComponentState.Contains(csDesigning))
        --LoopsLeft;
    if (ScrollLoops > 0 && LoopsLeft <= 0) {
        ScrollPos = 0;
        Repaint();
        SetScrollIt(false);
        if (OnScrollComplete)
            OnScrollComplete(this);
    } else if (ComponentState.Contains(csDesigning)) {
        Repaint();
    } else {
        // The most negative step has no opposite in an int; a move that large uncovers all anyway.
        constexpr std::int64_t most = std::numeric_limits<int>::max();
        ScrollWindow(0, static_cast<int>(std::clamp(-std::int64_t{ScrollStep}, -most, most)));
        UpdateWindow();
    }
}

void TBMScroll::Paint(QPainter& canvas) {
    const QRect client(QPoint(0, 0), ClientRect().size());
    DecodePicture();
    if (bitmap_.isNull() || bitmap_.height() == 0) {
        canvas.fillRect(client, Color());
        return;
    }
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    // Rows are laid out for the outer size; the frame's clip cuts what falls outside the client.
    const int W = width();
    const int H = height();
    // Rows and columns count in the banner's pixels; a 2x drawing has twice as many of its own, one
    // scaled to the screen's ratio (1.25, 1.5) that many of its own, painted pixel for pixel.
    const QSize size = PictureSize();
    const int h = size.height();
    const qreal d = bitmap_.devicePixelRatio() > 0 ? bitmap_.devicePixelRatio() : 1;
    // A lower picture assigned since the last tick may leave the row beyond its end.
    const int p = ScrollPos >= 0 && ScrollPos < h ? ScrollPos : ((ScrollPos % h) + h) % h;
    const int first = H - std::max(0, H + p - h);
    const int w = std::min(W, size.width());
    canvas.drawImage(QRectF(0, 0, w, first), bitmap_, QRectF(0, p * d, w * d, first * d));
    int drawn = first;
    if (first < H) {
        const int second = std::min(H - first, h);
        canvas.drawImage(QRectF(0, first, w, second), bitmap_, QRectF(0, 0, w * d, second * d));
        drawn += second;
    }
    // What the picture does not cover (a narrow picture, or one lower than the banner after
    // its one continuation) shows the banner's colour.
    if (w < W)
        canvas.fillRect(QRect(w, 0, W - w, H), Color());
    if (drawn < H)
        canvas.fillRect(QRect(0, drawn, W, H - drawn), Color());
}

void TBMScroll::Click() {
    if (ClickScroll)
        SetScrollIt(!scrollIt_);
    TCustomControl::Click();
}

void TBMScroll::Loaded() {
    TForm* form = qobject_cast<TForm*>(owner_ ? owner_ : window());
    if (!form)
        return;
    SavedOnClose = form->OnClose;
    // The hook outlives a banner that is destroyed before its form: then it only hands the
    // event on to the handler it found, so the form never calls into a dead banner and the
    // chain of other banners' hooks stays whole.
    form->OnClose = [banner = QPointer<TBMScroll>(this), saved = SavedOnClose](QObject* sender,
                                                                               TCloseAction& action) {
        if (banner)
            banner->OwnerClose(sender, action);
        else if (saved)
            saved(sender, action);
    };
}

void TBMScroll::OwnerClose(QObject* sender, TCloseAction& action) {
    if (SavedOnClose)
        SavedOnClose(sender, action);
    SetScrollIt(false);
    DestroyHandle();
}

void TBMScroll::PlaySoundFile(const QString& name, unsigned flags) {
    // The name goes whole to the service, in the platform's 8-bit character set: no fixed
    // buffer to overrun or cut it.
    if (name.isEmpty())
        sndPlaySound(std::string(), SND_SYNC);
    else
        sndPlaySound(name.toLocal8Bit().toStdString(), flags);
}
