#include "resources/pictures.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace resources {

namespace {

// Where a label keeps the picture it was given.
constexpr const char* PictureProperty = "quillmarPicture";

struct Entry {
    const char* Name;
    QSize Size;
};

constexpr Entry kEntries[] = {
#define QUILLMAR_PICTURE(id, file, width, height) {file, QSize(width, height)},
#include "resources/picturelist.h"
#undef QUILLMAR_PICTURE
};

const Entry& EntryOf(Picture picture) {
    return kEntries[static_cast<int>(picture)];
}

// The drawing for a device pixel ratio: 2 above 1, else 1.
int ScaleFor(qreal devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

QString Path(Picture picture, int scale) {
    return QStringLiteral(":/pictures/") + QLatin1String(EntryOf(picture).Name) +
           (scale > 1 ? QStringLiteral("@%1x.png").arg(scale) : QStringLiteral(".png"));
}

// Keeps a label's picture decoded for the device pixel ratio it is shown at.
class LabelPicture : public QObject {
public:
    LabelPicture(QLabel* label, Picture picture) : QObject(label), label_(label), picture_(picture) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown first; painted without having been shown (a grab of a hidden window); moved to
        // another screen.
        const QEvent::Type type = event->type();
        if (watched == label_ &&
            (type == QEvent::Show || type == QEvent::Paint || type == QEvent::ScreenChangeInternal)) {
            const int scale = ScaleFor(label_->devicePixelRatioF());
            if (scale != loadedScale_) {
                loadedScale_ = scale;
                label_->setPixmap(LoadPixmap(picture_, scale));
            }
        }
        return false;
    }

private:
    QLabel* label_;
    Picture picture_;
    int loadedScale_ = 0;
};

} // namespace

QSize LogicalSize(Picture picture) {
    return EntryOf(picture).Size;
}

QString Name(Picture picture) {
    return QLatin1String(EntryOf(picture).Name);
}

QImage LoadImage(Picture picture, qreal devicePixelRatio) {
    const int scale = ScaleFor(devicePixelRatio);
    // Qt reads the ratio from the "@2x" in the name.
    QImage image(Path(picture, scale));
    if (image.isNull() && scale > 1)
        image = QImage(Path(picture, 1));
    return image;
}

QPixmap LoadPixmap(Picture picture, qreal devicePixelRatio) {
    return QPixmap::fromImage(LoadImage(picture, devicePixelRatio));
}

QIcon LoadIcon(Picture picture) {
    // Given with their sizes, the files are read only when Qt asks the icon for a pixmap.
    QIcon icon;
    icon.addFile(Path(picture, 1), LogicalSize(picture));
    if (QFile::exists(Path(picture, 2)))
        icon.addFile(Path(picture, 2), LogicalSize(picture) * 2);
    return icon;
}

void SetLabelPicture(QLabel* label, Picture picture) {
    label->installEventFilter(new LabelPicture(label, picture));
    label->setProperty(PictureProperty, static_cast<int>(picture));
    label->update();
}

std::optional<Picture> PictureOfLabel(const QLabel* label) {
    const QVariant picture = label->property(PictureProperty);
    if (!picture.isValid())
        return std::nullopt;
    return static_cast<Picture>(picture.toInt());
}

QCursor HandPtrCursor(qreal devicePixelRatio) {
    // The tip of the index finger: 2 pixels right and 1 down in the 1x picture. The window system
    // takes the cursor's image and hot spot in its own pixels, so the 2x hot spot is twice as far.
    const QPixmap picture = LoadPixmap(Picture::HandPtr, devicePixelRatio);
    const int scale = qRound(picture.devicePixelRatio());
    return QCursor(picture, 2 * scale, 1 * scale);
}

} // namespace resources
