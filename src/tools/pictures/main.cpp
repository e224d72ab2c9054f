// quillmar-pictures OUTDIR NAME.png|NAME.pixels...: draws the named pictures into OUTDIR: as PNG, or
// as the pixels the program reads in place (resources/pixelfile.h), exactly those its PNG holds.
// Runs at build time, with QT_QPA_PLATFORM=offscreen (it needs fonts, not a display).

#include "drawing.h"
#include "resources/pixelfile.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QImageReader>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

namespace {

// The picture as Qt's PNG reader gives it back from the PNG this tool writes: the same format and
// the same pixels (a PNG keeps colours unpremultiplied), so the program shows what the PNG shows.
QImage AsItsPngReads(const QImage& image) {
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts, never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: quillmar-pictures OUTDIR NAME.png|NAME.pixels...\nknown names: %s\n",
                     qPrintable(pictures::Names().join(QLatin1Char(' '))));
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "quillmar-pictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    for (int i = 2; i < args.size(); ++i) {
        const QString path = out.filePath(args[i]);
        if (args[i].endsWith(QLatin1String(".pixels"))) {
            const QString png = args[i].chopped(int(std::strlen(".pixels"))) + QLatin1String(".png");
            const QByteArray pixels = resources::ToPixelFile(AsItsPngReads(pictures::DrawFile(png)));
            if (pixels.isEmpty()) {
                std::fprintf(stderr, "quillmar-pictures: no picture called %s\n", qPrintable(args[i]));
                return 1;
            }
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(pixels) != pixels.size() || !file.commit()) {
                std::fprintf(stderr, "quillmar-pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
            continue;
        }
        const QImage image = pictures::DrawFile(args[i]);
        if (image.isNull()) {
            std::fprintf(stderr, "quillmar-pictures: no picture called %s\n", qPrintable(args[i]));
            return 1;
        }
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "quillmar-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
