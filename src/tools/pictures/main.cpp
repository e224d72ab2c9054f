// quillmar-pictures OUTDIR NAME.png|NAME.pixels...: draws the named pictures into OUTDIR: as PNG, or
// as the pixels the program reads in place (resources/pixelfile.h), exactly those its PNG holds.
// Runs at build time, with QT_QPA_PLATFORM=offscreen (it needs fonts, not a display).

#include "drawing.h"
#include "resources/pixelfile.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QImageReader>
#include <QGuiApplication>
#include <cstdio>

namespace {

// The named PNG as this tool writes it: drawn and encoded once, whichever of its two files asks first.
QByteArray Png(const QString& name) {
    static QHash<QString, QByteArray> encoded;
    if (const auto found = encoded.constFind(name); found != encoded.constEnd())
        return *found;
    QByteArray png;
    const QImage image = pictures::DrawFile(name);
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        png.clear();
    encoded.insert(name, png);
    return png;
}

// The pixels Qt's PNG reader gives for a PNG: the same format and the same pixels (a PNG keeps
// colours unpremultiplied), so the program shows what the PNG shows.
QByteArray PixelsOf(const QByteArray& png) {
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return resources::ToPixelFile(reader.read());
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
    const QLatin1String pixelsSuffix(".pixels");
    for (int i = 2; i < args.size(); ++i) {
        const bool pixels = args[i].endsWith(pixelsSuffix);
        const QByteArray png = Png(pixels ? args[i].chopped(pixelsSuffix.size()) + QLatin1String(".png") : args[i]);
        const QByteArray contents = pixels && !png.isEmpty() ? PixelsOf(png) : png;
        if (contents.isEmpty()) {
            std::fprintf(stderr, "quillmar-pictures: no picture called %s\n", qPrintable(args[i]));
            return 1;
        }
        const QString path = out.filePath(args[i]);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
            std::fprintf(stderr, "quillmar-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
