#include "platform/help/print.h"

#include "platform/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>

namespace help {

namespace {

// The printed topic, in dots at the printer's 300 dpi.
constexpr int PrintDotsPerInch = 300;
constexpr int PrintLeft = 75;
constexpr int PrintTop = 75;
constexpr int PrintWidth = 2250; // 7.5 inches: inside the printable width of A4 and of Letter
constexpr int PrintPointSize = 10;

// What the printed topic is laid out on: a device of the printer's resolution, so that type set in
// points comes out at its size on paper. It lasts as long as the program, as the documents laid out on
// it may (a printer keeps them until its job is over).
QPaintDevice* PrintResolution() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(PrintDotsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// The topic laid out for paper. Its pictures come from the help text it was copied from, under the
// help text's rules, never from a file it would read by itself; once that text is gone, it has none.
class PrintedTopic : public QTextDocument {
public:
    explicit PrintedTopic(QTextDocument& source) : source_(&source) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        return source_ ? source_->resource(type, name) : QVariant();
    }

private:
    QPointer<QTextDocument> source_;
};

// The part of the document between start and end, as the screen shows it (type, tables, pictures),
// laid out at the printer's resolution on pages of the given size, each line whole on one page.
std::shared_ptr<QTextDocument> TopicForPrinting(QTextDocument& source, int start, int end, QSize page) {
    QTextCursor selection(&source);
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);

    auto topic = std::make_shared<PrintedTopic>(source);
    topic->documentLayout()->setPaintDevice(PrintResolution());
    // The page's type in points, so that it scales to the printer: the screen's is set in pixels.
    QFont type = source.defaultFont();
    type.setPointSize(PrintPointSize);
    topic->setDefaultFont(type);
    topic->setDocumentMargin(0);
    QTextCursor(topic.get()).insertFragment(selection.selection());
    topic->setPageSize(page);
    return topic;
}

} // namespace

void PrintSection(QTextDocument& document, int start, int end) {
    const QString notice = PrintJob([&](TPrinter& printer) {
        const QSize page(PrintWidth, printer.PageHeight() - 2 * PrintTop);
        const std::shared_ptr<QTextDocument> topic = TopicForPrinting(document, start, end, page);
        for (int i = 0; i < topic->pageCount(); ++i) {
            if (i > 0)
                printer.NewPage();
            printer.Canvas().Draw(PrintLeft, PrintTop, topic, QRect(QPoint(0, i * page.height()), page));
        }
    });
    // Queued on a paused printer: the reader must know it will not come out yet.
    if (!notice.isEmpty())
        ShowPrintNotice(notice);
}

} // namespace help
