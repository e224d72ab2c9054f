#include "platform/qtprint/qtprint.h"

#include <QCoreApplication>

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTextDocument>
#include <cups/cups.h>
#include <utility>

namespace {

QString NoJob() {
    return QCoreApplication::translate("Printer", "No print job is open");
}

// The destinations libcups answers, released with them.
struct Dest {
    cups_dest_t* dest = nullptr;
    explicit Dest(cups_dest_t* d) : dest(d) {}
    ~Dest() {
        if (dest)
            cupsFreeDests(1, dest);
    }
    Dest(const Dest&) = delete;
    Dest& operator=(const Dest&) = delete;
    QString Option(const char* name) const {
        return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
    }
};

// Why there is no default destination: no service answering, no printer at all, or printers of
// which none is the default (or the one named the default is gone).
[[noreturn]] void RaiseNoDefault() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cupsLastError();
    cupsFreeDests(count, dests);
    if (count == 0 && status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        throw EPrinter(QCoreApplication::translate("Printer", "The print service (CUPS) is not running: start it, then print again"));
    if (count == 0)
        throw EPrinter(QCoreApplication::translate("Printer", "No printer is installed: add a printer (for example a CUPS-PDF "
                                      "queue) and make it the default"));
    throw EPrinter(QCoreApplication::translate("Printer", "Printers are installed, but none is the default: choose a default "
                                  "printer in the printer settings (or lpadmin -d NAME)"));
}

// What the printer's administrator gave as the reason for stopping it or refusing jobs; empty when
// nothing beyond the service's own words ("Paused", "Rejecting Jobs").
QString StateReason(const Dest& printer) {
    const QByteArray uri = printer.Option("printer-uri-supported").toUtf8();
    if (uri.isEmpty())
        return {};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString reason;
    if (ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        reason = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
    ippDelete(response);
    if (reason == QLatin1String("Paused") || reason == QLatin1String("Rejecting Jobs"))
        return {};
    return reason;
}

QString WithReason(const QString& text, const QString& reason) {
    return reason.isEmpty() ? text : text + QStringLiteral(" (") + reason + u')';
}

// The service's words end with a full stop; the error report adds its own.
QString WithoutFullStop(QString text) {
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

TQtPrinter::TQtPrinter() = default;

TQtPrinter::~TQtPrinter() {
    Abort();
}

TQtPrinter::Queue TQtPrinter::DefaultQueue() {
    // Asked afresh for every job: a queue added or made the default while the program runs counts.
    const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest.dest)
        RaiseNoDefault();
    const QString name = QString::fromUtf8(dest.dest->name);
    // The page layout (paper and margins) the queue prints on, as Qt reads it from the queue.
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        throw EPrinter(QCoreApplication::translate("Printer", "The default printer \"%1\" cannot be found").arg(name));
    QPrinter printer(info, QPrinter::ScreenResolution);
    if (printer.outputFormat() != QPrinter::NativeFormat)
        throw EPrinter(QCoreApplication::translate("Printer", "The default printer \"%1\" cannot be used").arg(name));
    return {name, printer.pageLayout()};
}

void TQtPrinter::BeginDoc() {
    if (queue_)
        throw EPrinter(QCoreApplication::translate("Printer", "A print job is already open: wait until it is printed"));
    queue_ = DefaultQueue();
    pages_.assign(1, {});
}

void TQtPrinter::NewPage() {
    if (!queue_)
        throw EPrinter(NoJob());
    pages_.emplace_back();
}

QString TQtPrinter::EndDoc() {
    if (!queue_)
        throw EPrinter(NoJob());
    // The job is over whatever happens now: a refusal leaves the printer free for the next one.
    const Queue queue = *std::exchange(queue_, std::nullopt);
    const std::vector<Page> pages = std::move(pages_);
    pages_.clear();

    // The document, drawn into a private file that goes when the job has been handed over or refused.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/quillmar-print-XXXXXX.pdf"));
    if (!file.open())
        throw EPrinter(QCoreApplication::translate("Printer", "The print job could not be made: %1").arg(file.errorString()));
    file.close();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    printer.setResolution(Resolution);
    printer.setPageLayout(queue.Layout);
    printer.setDocName(DocName);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinter(
            QCoreApplication::translate("Printer", "The print job could not be made: %1 cannot be written").arg(file.fileName()));
    for (size_t page = 0; page < pages.size(); ++page) {
        // A page with nothing on it is still a page of the job.
        if (page > 0 && !printer.newPage()) {
            painter.end();
            throw EPrinter(QCoreApplication::translate("Printer", "The print job could not be made: a page could not be started"));
        }
        for (const PageText& text : pages[page].Texts) {
            painter.setFont(QFont(text.Font.Name, text.Font.Size));
            // (x, y) is the text's top-left corner; Qt draws from the baseline.
            painter.drawText(text.X, text.Y + painter.fontMetrics().ascent(), text.Text);
        }
        for (const PageDocument& part : pages[page].Documents) {
            painter.save();
            painter.translate(part.X - part.Part.x(), part.Y - part.Part.y());
            part.Document->drawContents(&painter, part.Part);
            painter.restore();
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw EPrinter(
            QCoreApplication::translate("Printer", "The print job could not be made: %1 cannot be written").arg(file.fileName()));

    // The print service's answer is the one reported: a job, or its reason for refusing.
    const QByteArray name = queue.Name.toUtf8();
    cups_option_t* options = nullptr;
    const int optionCount = cupsAddOption("document-format", "application/pdf", 0, &options);
    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(file.fileName()).constData(),
                       DocName.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        const QString error = WithoutFullStop(QString::fromUtf8(cupsLastErrorString()));
        const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr));
        throw EPrinter(
            WithReason(QCoreApplication::translate("Printer", "The printer \"%1\" refused the print job: %2").arg(queue.Name, error),
                       dest.dest ? StateReason(dest) : QString()));
    }
    // Taken, but a paused (stopped) printer keeps it until someone resumes the printer.
    const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr));
    if (dest.dest && dest.Option("printer-state") == QLatin1String("5")) {
        const QString reason = StateReason(dest);
        return reason.isEmpty()
                   ? QCoreApplication::translate("Printer", "The printer \"%1\" is paused: your print job waits in its queue "
                                                 "and prints once the printer is resumed (in the printer settings, or "
                                                 "cupsenable %1).")
                         .arg(queue.Name)
                   //: %2 the printer's own reason for being paused.
                   : QCoreApplication::translate("Printer", "The printer \"%1\" is paused (%2): your print job waits in its "
                                                 "queue and prints once the printer is resumed (in the printer settings, "
                                                 "or cupsenable %1).")
                         .arg(queue.Name, reason);
    }
    return {};
}

void TQtPrinter::Abort() {
    // Nothing has reached the print service yet: dropping the pages drops the job.
    queue_.reset();
    pages_.clear();
}

int TQtPrinter::PageHeight() {
    const QPageLayout layout = queue_ ? queue_->Layout : DefaultQueue().Layout;
    return layout.paintRectPixels(Resolution).height();
}

void TQtPrinter::DrawText(int x, int y, const QString& text, const TFont& font) {
    if (!queue_)
        throw EPrinter(NoJob());
    pages_.back().Texts.push_back({x, y, text, font});
}

void TQtPrinter::DrawDocument(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part) {
    if (!queue_)
        throw EPrinter(NoJob());
    pages_.back().Documents.push_back({x, y, std::move(document), part});
}

TPrinter* QuillmarNewPrinter() {
    return new TQtPrinter;
}
