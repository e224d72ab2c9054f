// quillmar-pictures [--catalogues DIR] OUTDIR NAME.png...: draws the named pictures into OUTDIR as PNG.
// The pictures with words in a language take them from the compiled catalogues in DIR.
// Runs at build time, with QT_QPA_PLATFORM=offscreen (it needs fonts, not a display).

#include "drawing.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// The named PNG as this tool writes it; empty for a name it does not know.
QByteArray Png(const QString& name) {
    QByteArray png;
    const QImage image = pictures::DrawFile(name);
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        png.clear();
    return png;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts, never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() > 2 && args[1] == QLatin1String("--catalogues")) {
        pictures::SetCatalogueFolder(args[2]);
        args.remove(1, 2);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: quillmar-pictures [--catalogues DIR] OUTDIR NAME.png...\nknown names: %s\n",
                     qPrintable(pictures::Names().join(QLatin1Char(' '))));
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "quillmar-pictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    for (int i = 2; i < args.size(); ++i) {
        const QByteArray contents = Png(args[i]);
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
