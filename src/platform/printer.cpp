/*
 * Gives the program one printer: Printer answers the one installed through ReplaceService, else a
 * TLoadingPrinter that loads the printing module on its first drawing call and forwards to the
 * printer the module makes. PrintJob wraps a job's BeginDoc, writing and EndDoc, and TCanvas sends
 * its text and documents to the printer it holds.
 */
#include "platform/printer.h"

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/modules.h"

#include <QCoreApplication>
#include <utility>

namespace {

TPrinter* installed = nullptr;

} // namespace

void TCanvas::TextOut(int x, int y, const QString& text) {
    printer_.DrawText(x, y, text, Font);
}

void TCanvas::Draw(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part) {
    printer_.DrawDocument(x, y, std::move(document), part);
}

TPrinter& Printer() {
    if (installed)
        return *installed;
    // Made with the first use, and kept: the library it loads stays loaded.
    static TLoadingPrinter real;
    return real;
}

TPrinter* ReplaceService(TPrinter* printer) {
    return std::exchange(installed, printer);
}

void ShowPrintNotice(const QString& notice) {
    if (Application)
        Application->MessageBox(notice, Application->Title, MB_OK + MB_ICONINFORMATION);
    else
        Messages().MessageBox(notice, QCoreApplication::applicationName(), MB_OK + MB_ICONINFORMATION);
}

// On any exception, Abort runs only when BeginDoc succeeded, and the exception then goes on to the
// caller; on success, EndDoc's text is returned.
QString PrintJob(const std::function<void(TPrinter& printer)>& write) {
    TPrinter& printer = Printer();
    bool begun = false;
    try {
        printer.BeginDoc();
        begun = true;
        write(printer);
        return printer.EndDoc();
    } catch (...) {
        // The printer is free again for the next try.
        if (begun)
            printer.Abort();
        throw;
    }
}

// ---- the loading printer

TLoadingPrinter::TLoadingPrinter() = default;

TLoadingPrinter::TLoadingPrinter(QStringList places) : places_(std::move(places)) {}

TLoadingPrinter::~TLoadingPrinter() = default;

QStringList TLoadingPrinter::DefaultPlaces() {
    return ModulePlaces(QStringLiteral("print"), QStringLiteral("quillmar-print"));
}

TPrinter& TLoadingPrinter::Loaded() {
    // When the module fails to load, EPrinter is thrown and loaded_ stays empty, so the next call
    // tries the places again.
    if (!loaded_) {
        using Factory = TPrinter* (*)();
        // The places beside the program are known once the application object is there.
        const QStringList places = places_ ? *places_ : DefaultPlaces();
        QString error;
        const auto factory = reinterpret_cast<Factory>(ResolveInModule(places, "QuillmarNewPrinter", &error));
        if (!factory)
            throw EPrinter(
                QCoreApplication::translate("Printer", "The printing module could not be loaded, so nothing can be printed: %1")
                    .arg(error));
        loaded_.reset(factory());
    }
    return *loaded_;
}

// Never loads the module: with nothing loaded, there is nothing to abort.
void TLoadingPrinter::Abort() {
    if (loaded_)
        loaded_->Abort();
}

void TLoadingPrinter::DrawText(int x, int y, const QString& text, const TFont& font) {
    Loaded().DrawText(x, y, text, font);
}

void TLoadingPrinter::DrawDocument(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part) {
    Loaded().DrawDocument(x, y, std::move(document), part);
}
