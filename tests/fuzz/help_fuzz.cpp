// Input: a help file. Every file the help check lets through is read by Qt's HTML reader, checked again
// as the document Qt made, and, if that passes too, laid out at the viewer's width, as the viewer would.
// The run's limits (-timeout, -rss_limit_mb, set by scripts/fuzz) catch a file the checks let through
// that holds the program or takes its memory: the next difference between the check and Qt's reader.
#include "platform/help/check.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

namespace {

// The viewer's text width at its first size.
constexpr int ViewerTextWidth = 580;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(Quiet);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (help::Check(bytes) != help::Fault::None)
        return 0;
    QTextDocument document;
    // No picture or style sheet is read (the viewer reads them within limits of their own); every picture
    // is a small one, as the viewer shows a picture it refuses by a sign of 16 by 16 pixels. (Qt lays a
    // picture that is no picture at all, given only a width, out in a cell for ever.)
    document.setResourceProvider([](const QUrl&) {
        static const QImage sign = [] {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(Qt::gray);
            return image;
        }();
        return QVariant(sign);
    });
    document.setHtml(QString::fromUtf8(bytes));
    if (help::CheckDocument(document) != help::Fault::None)
        return 0;
    document.setTextWidth(ViewerTextWidth);
    document.documentLayout()->documentSize();
    return 0;
}
