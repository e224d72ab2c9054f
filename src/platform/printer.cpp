#include "platform/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

std::unique_ptr<TPrinter>& Instance() {
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

const QString NoJob = QStringLiteral("No print job is open");

} // namespace

void TCanvas::TextOut(int x, int y, const QString& text) {
    printer_.DrawText(x, y, text, Font);
}

TPrinter& Printer() {
    auto& printer = Instance();
    if (!printer)
        printer = std::make_unique<TQtPrinter>();
    return *printer;
}

std::unique_ptr<TPrinter> SetPrinter(std::unique_ptr<TPrinter> printer) {
    std::swap(Instance(), printer);
    return printer;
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
    if (painter_)
        throw EPrinter(QStringLiteral("A print job is already open: wait until it is printed"));
    auto printer = DefaultPrinter();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get()))
        throw EPrinter(
            QStringLiteral("The printer \"%1\" refused the print job").arg(printer->printerName()));
    printer_ = std::move(printer);
    painter_ = std::move(painter);
}

void TQtPrinter::EndDoc() {
    if (!painter_)
        throw EPrinter(NoJob);
    const bool ended = painter_->end();
    const bool failed = printer_->printerState() == QPrinter::Error;
    const QString name = printer_->printerName();
    painter_.reset();
    printer_.reset();
    if (!ended || failed)
        throw EPrinter(QStringLiteral("The printer \"%1\" could not print the job").arg(name));
}

void TQtPrinter::Abort() {
    if (painter_) {
        printer_->abort();
        painter_->end();
    }
    painter_.reset();
    printer_.reset();
}

int TQtPrinter::PageHeight() {
    if (printer_)
        return printer_->height();
    return DefaultPrinter()->height();
}

void TQtPrinter::DrawText(int x, int y, const QString& text, const TFont& font) {
    if (!painter_)
        throw EPrinter(NoJob);
    painter_->setFont(QFont(font.Name, font.Size));
    // (x, y) is the text's top-left corner; Qt draws from the baseline.
    painter_->drawText(x, y + painter_->fontMetrics().ascent(), text);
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
