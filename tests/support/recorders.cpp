#include "recorders.h"

namespace {

const QString NoJob = QStringLiteral("No print job is open");

} // namespace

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

bool RecordingHelpViewer::ShowHelp(const QString& helpFile, int command, int data) {
    Requests.push_back({helpFile, command, data});
    return true;
}
