#include "platform/printer.h"

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/modules.h"

#include <QCoreApplication>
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
    if (!loaded_) {
        using Factory = TPrinter* (*)();
        // The places beside the program are known once the application object is there.
        const QStringList places = places_ ? *places_ : DefaultPlaces();
        QString error;
        const auto factory = reinterpret_cast<Factory>(ResolveInModule(places, "QuillmarNewPrinter", &error));
        if (!factory)
            throw EPrinter(
                QStringLiteral("The printing module could not be loaded, so nothing can be printed: %1")
                    .arg(error));
        loaded_.reset(factory());
    }
    return *loaded_;
}

void TLoadingPrinter::Abort() {
    if (loaded_)
        loaded_->Abort();
}

void TLoadingPrinter::DrawText(int x, int y, const QString& text, const TFont& font) {
    Loaded().DrawText(x, y, text, font);
}

// ---- the recording printer

void TRecordingPrinter::BeginDoc() {
    if (open_)
        throw EPrinter(QStringLiteral("A print job is already open: wait until it is printed"));
    if (RefuseAt == Refuse::BeginDoc)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer refused the print job") : Refusal);
    open_ = true;
    ++Begun;
    page_ = 1;
    ++Pages;
}

void TRecordingPrinter::NewPage() {
    if (!open_)
        throw EPrinter(NoJob);
    if (RefuseAt == Refuse::NewPage)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer could not start a new page")
                                         : Refusal);
    ++page_;
    ++Pages;
}

QString TRecordingPrinter::EndDoc() {
    if (!open_)
        throw EPrinter(NoJob);
    if (RefuseAt == Refuse::EndDoc)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer could not print the job") : Refusal);
    open_ = false;
    ++Ended;
    return Notice;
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
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer stopped") : Refusal);
    Texts.push_back({x, y, text, font, page_});
}
