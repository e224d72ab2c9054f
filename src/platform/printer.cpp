#include "platform/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

namespace {

TPrinter* installed = nullptr;

const QString NoJob = QStringLiteral("No print job is open");

} // namespace

void TCanvas::TextOut(int x, int y, const QString& text) {
    printer_.DrawText(x, y, text, Font);
}

TPrinter& Printer() {
    if (installed)
        return *installed;
    static std::unique_ptr<TQtPrinter> real;
    if (!real)
        real = std::make_unique<TQtPrinter>();
    return *real;
}

TPrinter* ReplaceService(TPrinter* printer) {
    return std::exchange(installed, printer);
}

// ---- the real printer

TQtPrinter::TQtPrinter() = default;

TQtPrinter::~TQtPrinter() {
    Abort();
}

std::unique_ptr<QPrinter> TQtPrinter::DefaultPrinter() const {
    // Asked afresh for every job: a queue added or made the default while the program runs counts.
    // Without a default, QPrinter would quietly pick some queue, or make a PDF with no file name.
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        throw EPrinter(QStringLiteral("No printer is installed: add a printer (for example a CUPS-PDF queue) "
                                      "and make it the default"));
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        throw EPrinter(QStringLiteral("The default printer \"%1\" cannot be found").arg(name));
    auto printer = std::make_unique<QPrinter>(info, QPrinter::ScreenResolution);
    if (printer->outputFormat() != QPrinter::NativeFormat)
        throw EPrinter(QStringLiteral("The default printer \"%1\" cannot be used").arg(name));
    printer->setResolution(Resolution);
    printer->setDocName(DocName);
    return printer;
}

void TQtPrinter::BeginDoc() {
    if (printer_)
        throw EPrinter(QStringLiteral("A print job is already open: wait until it is printed"));
    printer_ = DefaultPrinter();
    page_.clear();
}

void TQtPrinter::EndDoc() {
    if (!printer_)
        throw EPrinter(NoJob);
    // The job is over whatever happens now: a refusal leaves the printer free for the next one.
    const std::unique_ptr<QPrinter> printer = std::move(printer_);
    const std::vector<PageText> page = std::move(page_);
    page_.clear();
    const QString name = printer->printerName();
    QPainter painter;
    if (!painter.begin(printer.get()))
        throw EPrinter(QStringLiteral("The printer \"%1\" refused the print job").arg(name));
    for (const PageText& text : page) {
        painter.setFont(QFont(text.Font.Name, text.Font.Size));
        // (x, y) is the text's top-left corner; Qt draws from the baseline.
        painter.drawText(text.X, text.Y + painter.fontMetrics().ascent(), text.Text);
    }
    const bool ended = painter.end();
    if (!ended || printer->printerState() == QPrinter::Error)
        throw EPrinter(QStringLiteral("The printer \"%1\" could not print the job").arg(name));
}

void TQtPrinter::Abort() {
    // Nothing has reached the print service yet: dropping the page drops the job.
    printer_.reset();
    page_.clear();
}

int TQtPrinter::PageHeight() {
    if (printer_)
        return printer_->height();
    return DefaultPrinter()->height();
}

void TQtPrinter::DrawText(int x, int y, const QString& text, const TFont& font) {
    if (!printer_)
        throw EPrinter(NoJob);
    page_.push_back({x, y, text, font});
}

// ---- the recording printer

void TRecordingPrinter::BeginDoc() {
    if (open_)
        throw EPrinter(QStringLiteral("A print job is already open: wait until it is printed"));
    if (RefuseAt == Refuse::BeginDoc)
        throw EPrinter(QStringLiteral("The printer refused the print job"));
    open_ = true;
    ++Begun;
}

void TRecordingPrinter::EndDoc() {
    if (!open_)
        throw EPrinter(NoJob);
    if (RefuseAt == Refuse::EndDoc)
        throw EPrinter(QStringLiteral("The printer could not print the job"));
    open_ = false;
    ++Ended;
}

void TRecordingPrinter::Abort() {
    if (open_)
        ++Aborted;
    open_ = false;
}

void TRecordingPrinter::DrawText(int x, int y, const QString& text, const TFont& font) {
    if (!open_)
        throw EPrinter(NoJob);
    if (RefuseAt == Refuse::TextOut && static_cast<int>(Texts.size()) == RefuseAtText)
        throw EPrinter(QStringLiteral("The printer stopped"));
    Texts.push_back({x, y, text, font});
}
