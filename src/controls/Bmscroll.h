#pragma once
// The scrolling banner: a framed area showing a tall picture that moves up without end, its top
// row following its bottom row. It can play a sound while it runs, stop by itself after a number
// of passes, start or stop on a click, and it stops when the form that owns it closes.

#include "platform/customcontrol.h"
#include "platform/form.h"
#include "resources/pictures.h"

#include <QImage>
#include <QString>
#include <optional>

enum TBorderStyle { bsNone = 0, bsSingle = 1 };

class TBMScroll : public TCustomControl {
    Q_OBJECT
    // The stored properties, in the order a window description applies them.
    Q_PROPERTY(bool AutoScroll MEMBER AutoScroll)
    Q_PROPERTY(QImage Bitmap READ Bitmap WRITE SetBitmap)
    Q_PROPERTY(int BorderStyle READ BorderStyleValue WRITE SetBorderStyleValue)
    Q_PROPERTY(bool ClickScroll MEMBER ClickScroll)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ScrollIt READ ScrollIt WRITE SetScrollIt)
    Q_PROPERTY(int ScrollLoops MEMBER ScrollLoops)
    Q_PROPERTY(int ScrollStep MEMBER ScrollStep)
    Q_PROPERTY(int ScrollTime READ ScrollTime WRITE SetScrollTime)
    Q_PROPERTY(QString SoundFile READ SoundFile WRITE SetSoundFile)
    Q_PROPERTY(bool SoundLoop MEMBER SoundLoop)

public:
    static constexpr int ScrollTimer = 1;
    // The words the program's banner picture shows, read to a screen reader as the banner's description.
    static QString PictureWords();

    // `owner` is the form (or other widget) the banner is placed on; it becomes the parent.
    explicit TBMScroll(QWidget* owner = nullptr);
    ~TBMScroll() override;

    // Fields written with no action; each takes effect where it is next used.
    bool AutoScroll = true;
    bool ClickScroll = false;
    int LoopsLeft = 0;
    TCloseEvent SavedOnClose;
    int ScrollLoops = 0;
    int ScrollStep = 1;
    bool SoundLoop = true;
    int ScrollPos = 0;
    TNotifyEvent OnScrollComplete;

    // The picture as last painted: for one of the program's pictures, null until the banner is
    // first painted, then the drawing for the banner's device pixel ratio.
    const QImage& Bitmap() const { return bitmap_; }
    void SetBitmap(const QImage& picture);
    // One of the program's pictures, decoded when the banner is first painted.
    void SetBitmap(resources::Picture picture);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool ScrollIt() const { return scrollIt_; }
    void SetScrollIt(bool on);
    int ScrollTime() const { return scrollTime_; }
    void SetScrollTime(int ms);
    QString SoundFile() const { return soundFile_; }
    void SetSoundFile(const QString& name);

    // Called once the stored properties are set: hooks the owning form's close event.
    void Loaded();
    // The hook put into the owning form's OnClose.
    void OwnerClose(QObject* sender, TCloseAction& action);
    // Plays `name` through the sound service; an empty name stops the sound.
    static void PlaySoundFile(const QString& name, unsigned flags);

    // One tick of timer 1.
    void WMTimer(int id) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WMDestroy() override;
    void Paint(QPainter& canvas) override;
    void Click() override;

private:
    int BorderStyleValue() const { return borderStyle_; }
    void SetBorderStyleValue(int style) { SetBorderStyle(style == bsNone ? bsNone : bsSingle); }
    void StartSound(const QString& name);
    // The picture's height in the banner's (logical) pixels, known before it is decoded.
    int PictureHeight() const;
    QSize PictureSize() const;
    void DecodePicture();

    QWidget* owner_;
    std::optional<resources::Picture> picture_;
    QImage bitmap_;
    TBorderStyle borderStyle_ = bsSingle;
    bool scrollIt_ = false;
    int scrollTime_ = 50;
    QString soundFile_;
};
