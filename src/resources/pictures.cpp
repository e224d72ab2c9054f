#include "resources/pictures.h"
#include <QBuffer>

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImageReader>
#include <QIconEngine>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPair>
#include <QPointer>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace resources {

namespace {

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

// The drawing a device pixel ratio is made from: 2 above 1, else 1.
int ScaleFor(qreal devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

// A ratio of 1 or 2 shows its drawing pixel for pixel; any other (125 %, 150 %, 175 %) a smooth
// scale of the drawing above it, made once.
bool HasDrawing(qreal devicePixelRatio) {
    return qFuzzyCompare(devicePixelRatio, qreal(1)) || qFuzzyCompare(devicePixelRatio, qreal(2));
}

QString Path(Picture picture, int scale) {
    return QStringLiteral(":/pictures/") + QLatin1String(EntryOf(picture).Name) +
           (scale > 1 ? QStringLiteral("@%1x.png").arg(scale) : QStringLiteral(".png"));
}

// A built-in PNG decoded by Qt's PNG reader, named, so that no image-format plugin is asked what the
// data is. A 256-colour picture comes indexed, as drawn.
QImage ReadPng(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    QBuffer data;
    data.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    data.open(QIODevice::ReadOnly);
    QImageReader reader(&data, "png");
    // Only the format named: a reader left to detect it asks every image-format plugin first.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The drawing at one of its two scales, its ratio set to the scale.
QImage Decode(Picture picture, int scale) {
    QImage image = ReadPng(Path(picture, scale));
    if (image.isNull() && scale > 1) {
        image = ReadPng(Path(picture, 1));
        scale = 1;
    }
    image.setDevicePixelRatio(scale);
    return image;
}

// The drawing scaled smoothly (averaging, not sampling, the drawing's pixels: a dither or a letter's
// edge stays smooth) to as many of the screen's pixels as the picture covers at `devicePixelRatio`,
// and its ratio set to it, so it is painted pixel for pixel. Made once for each picture and ratio:
// both banners share theirs.
QImage Scaled(Picture picture, qreal devicePixelRatio) {
    static QHash<QPair<int, qreal>, QImage> made;
    const QPair<int, qreal> key(static_cast<int>(picture), devicePixelRatio);
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    QImage drawing = Decode(picture, ScaleFor(devicePixelRatio));
    if (drawing.isNull())
        return drawing;
    // Qt averages only 32-bit pixels; an indexed picture it would sample. The 32-bit copy lasts as
    // long as the scaling.
    drawing = drawing.convertToFormat(drawing.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                : QImage::Format_RGB32);
    const QSize size = (QSizeF(LogicalSize(picture)) * devicePixelRatio).toSize();
    QImage scaled = drawing.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    made.insert(key, scaled);
    return scaled;
}

// Keeps a label's picture decoded for the device pixel ratio it is shown at.
class LabelPicture : public QObject {
public:
    LabelPicture(QLabel* label, Picture picture) : QObject(label), label_(label), picture_(picture) {}

    // Decoded as the label is first painted, and again after a move to a screen of another ratio, and
    // painted here in place of the label's own painting, at its top-left corner: a window is on screen
    // before its pictures are decoded, and the label is painted once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != label_ || event->type() != QEvent::Paint)
            return false;
        KeepDecoded(drawing_, picture_, label_->devicePixelRatioF());
        // Kept as decoded, a 256-colour picture indexed (a quarter of the memory of 32-bit pixels),
        // and painted a strip at a time, so no full-size 32-bit copy is ever made for the screen. Qt
        // paints indexed pixels through its slowest path, working out each pixel's colour on its own;
        // a strip turned into the screen's 32-bit pixels first, through the colour table, is copied
        // nearly as it stands. Only strips the paint reaches are turned, each in the same small
        // buffer: memory touched for the first time costs more than the turning. At a ratio between
        // 1 and 2 the picture is already smoothly scaled to the screen's pixels (32-bit), and each
        // strip lands on whole rows of them: strips of 16 of its rows, placed at the same fraction
        // of a pixel, leave no seam.
        QPainter painter(label_);
        const QRect reached = static_cast<QPaintEvent*>(event)->rect();
        const QPointF at = label_->contentsRect().topLeft();
        const qreal ratio = drawing_.devicePixelRatio();
        constexpr int StripRows = 16;
        const bool indexed = drawing_.format() == QImage::Format_Indexed8;
        QImage strip;
        QRgb screenColours[256] = {};
        if (indexed) {
            // Each index's colour as the screen's pixel, as Qt's own conversion makes it.
            const bool alpha = drawing_.hasAlphaChannel();
            strip = QImage(drawing_.width(), std::min(StripRows, drawing_.height()),
                           alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            strip.setDevicePixelRatio(ratio);
            const QList<QRgb> colours = drawing_.colorTable();
            for (qsizetype i = 0; i < std::min<qsizetype>(colours.size(), 256); ++i)
                screenColours[i] = alpha ? qPremultiply(colours[i]) : colours[i] | 0xff000000;
        }
        for (int y = 0; y < drawing_.height(); y += StripRows) {
            const QRect rows(0, y, drawing_.width(), std::min(StripRows, drawing_.height() - y));
            const QPointF place = at + QPointF(0, y / ratio);
            if (!QRectF(place, QSizeF(rows.size()) / ratio).intersects(reached))
                continue;
            if (!indexed) {
                painter.drawImage(place, drawing_, rows);
                continue;
            }
            for (int row = 0; row < rows.height(); ++row) {
                const uchar* from = drawing_.constScanLine(y + row);
                auto* to = reinterpret_cast<QRgb*>(strip.scanLine(row));
                for (int x = 0; x < rows.width(); ++x)
                    to[x] = screenColours[from[x]];
            }
            painter.drawImage(place, strip, QRect(QPoint(0, 0), rows.size()));
        }
        return true;
    }

    Picture Shown() const { return picture_; }

private:
    QLabel* label_;
    Picture picture_;
    QImage drawing_;
};

// An icon of one picture that decodes a drawing only when the icon is first asked for a pixmap: a
// hidden window's icon costs nothing until the window is shown.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(Picture picture) : picture_(picture) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    // A pixmap of `size` device pixels (QIcon asks in device pixels, the logical size times `scale`):
    // the 2x drawing for more than the 1x size, else the 1x one, scaled down to the size when that
    // is smaller. Never enlarged, as Qt's own icons are not: a window's icon at a scale of 2 asks
    // for its 2x size doubled again.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const int drawing = size.width() > LogicalSize(picture_).width() ? 2 : 1;
        QPixmap& decoded = drawings_[drawing - 1];
        if (decoded.isNull())
            decoded = LoadPixmap(picture_, drawing);
        QPixmap result = decoded;
        const QSize device = size.boundedTo(result.size());
        if (result.size() != device && !device.isEmpty()) {
            result = result.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            result.setDevicePixelRatio(scale);
        }
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            result = QApplication::style() ? QApplication::style()->generatedIconPixmap(mode, result, &option)
                                           : result;
        }
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, scaledPixmap((QSizeF(rect.size()) * scale).toSize(), mode, state, scale));
    }

    // Never larger than asked for, never larger than the picture.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = LogicalSize(picture_);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {LogicalSize(picture_), LogicalSize(picture_) * 2};
    }

    QIconEngine* clone() const override { return new PictureIconEngine(*this); }
    QString key() const override { return QStringLiteral("quillmar-picture"); }

private:
    Picture picture_;
    QPixmap drawings_[2];
};

} // namespace

QSize LogicalSize(Picture picture) {
    return EntryOf(picture).Size;
}

QString Name(Picture picture) {
    return QLatin1String(EntryOf(picture).Name);
}

QImage LoadImage(Picture picture, qreal devicePixelRatio) {
    if (devicePixelRatio > 0 && !HasDrawing(devicePixelRatio))
        return Scaled(picture, devicePixelRatio);
    return Decode(picture, ScaleFor(devicePixelRatio));
}

QPixmap LoadPixmap(Picture picture, qreal devicePixelRatio) {
    return QPixmap::fromImage(LoadImage(picture, devicePixelRatio));
}

namespace {

// Whether a decoded picture is the one for a ratio: its own drawing at 1 and 2, else the one scaled to it.
bool DecodedFor(qreal decoded, qreal devicePixelRatio) {
    if (!HasDrawing(devicePixelRatio) && devicePixelRatio > 0)
        return qFuzzyCompare(decoded, devicePixelRatio);
    return qFuzzyCompare(decoded, qreal(ScaleFor(devicePixelRatio)));
}

} // namespace

void KeepDecoded(QImage& drawing, Picture picture, qreal devicePixelRatio) {
    if (drawing.isNull() || !DecodedFor(drawing.devicePixelRatio(), devicePixelRatio))
        drawing = LoadImage(picture, devicePixelRatio);
}

void KeepDecoded(QPixmap& drawing, Picture picture, qreal devicePixelRatio) {
    if (drawing.isNull() || !DecodedFor(drawing.devicePixelRatio(), devicePixelRatio))
        drawing = LoadPixmap(picture, devicePixelRatio);
}

QIcon LoadIcon(Picture picture) {
    return QIcon(new PictureIconEngine(picture));
}

void SetLabelPicture(QLabel* label, Picture picture) {
    label->installEventFilter(new LabelPicture(label, picture));
    label->update();
}

std::optional<Picture> PictureOfLabel(const QLabel* label) {
    for (const QObject* child : label->children())
        if (const auto* shown = dynamic_cast<const LabelPicture*>(child))
            return shown->Shown();
    return std::nullopt;
}

QCursor HandPtrCursor(qreal devicePixelRatio) {
    // The tip of the index finger: 2 pixels right and 1 down in the 1x picture. The window system
    // takes the cursor's image and hot spot in its own pixels, so the 2x hot spot is twice as far.
    // At a ratio between, the picture is scaled to it, and the hot spot with it.
    const QPixmap picture = LoadPixmap(Picture::HandPtr, devicePixelRatio);
    const qreal scale = picture.devicePixelRatio();
    return QCursor(picture, qRound(2 * scale), qRound(1 * scale));
}

} // namespace resources
