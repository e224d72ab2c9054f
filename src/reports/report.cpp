#include "reports/report.h"

#include "platform/maker.h"
#include "platform/printer.h"

#include <QAbstractButton>

std::vector<ReportLine> ReportHeaderLines() {
    return {{0, ReportLeft, QStringLiteral("QUILLMAR 2.0 ") + QString::fromUtf8(maker::Notice)},
            {1, ReportLeft, QString::fromUtf8(maker::Courtesy)},
            {2, ReportLeft, QString::fromUtf8(maker::Address)}};
}

std::vector<ReportLine> WoodReportLines(const WoodReportValues& values) {
    auto lines = ReportHeaderLines();
    lines.push_back({4, ReportLeft, QStringLiteral("Your Bow Weight: ") + QString::number(values.BowWeight)});
    lines.push_back({5, ReportLeft, QStringLiteral("Your Arrow Length: ") + values.ArrowLength});
    lines.push_back({6, ReportLeft, QStringLiteral("Your Bow Type: ") + values.BowType});
    // The cuts keep at most the field's capacity: 7 characters of spine, 5 of shaft.
    lines.push_back({8, ReportLeft, (QStringLiteral(" Your Spine calculated:   ") + values.Spine).left(33)});
    lines.push_back({9, ReportLeft, (QStringLiteral(" Your Shaft calculated:   ") + values.Shaft).left(31)});
    return lines;
}

std::vector<ReportLine> EastonReportLines(const EastonAnswer& answer) {
    const EastonChoiceTexts& choices = answer.Choices;
    auto lines = ReportHeaderLines();
    const auto add = [&lines](int slot, int x, const QString& text) { lines.push_back({slot, x, text}); };
    add(4, ReportLeft, QStringLiteral("Your Bow Weight: ") + QString::number(choices.BowWeight));
    add(5, ReportLeft, QStringLiteral("Your Arrow Length: ") + choices.ArrowLength);
    add(6, ReportLeft, QStringLiteral("Your Bow Type: ") + choices.BowType);
    add(8, ReportLeft, QStringLiteral("Your BroadHead Weight: ") + choices.BroadHeadWeight);
    // The release moves a recurve's chart column: a card without it could not tell two answers apart.
    add(9, ReportLeft, QStringLiteral("You use a Release: ") + choices.Release);
    add(10, ReportLeft, QStringLiteral("You use FastFlight: ") + choices.FastFlight);
    add(11, ReportLeft,
        QStringLiteral("You use Overdraw: ") + choices.OverDraw + u' ' + choices.OverDrawAmount);
    add(12, ReportLeft,
        QStringLiteral("Your Bow Lenght less than 43\" and drawn over 28\": ") + choices.Over);
    add(14, ReportLeft, QStringLiteral("Yours shafts calculated:"));
    const int shaftX = ReportLeft + ReportColumn, modelX = shaftX + ReportColumn,
              weightX = modelX + ReportColumn;
    add(15, shaftX, QStringLiteral("SHAFT"));
    add(15, modelX, QStringLiteral("MODEL"));
    add(15, weightX, QStringLiteral("WEIGHT"));
    int slot = 16;
    for (const EastonChartRow& row : answer.Rows) {
        add(slot, shaftX, row.Shaft);
        add(slot, modelX, row.Model);
        add(slot, weightX, row.Weight);
        ++slot;
    }
    add(23, ReportLeft, answer.Amo);
    return lines;
}

namespace {

void SetCaption(QAbstractButton* button, const QString& caption) {
    if (!button)
        return;
    button->setText(caption);
    // The caption is seen while the page is made, not after: the job runs without the event loop.
    button->repaint();
}

} // namespace

void PrintReport(QAbstractButton* printButton, const std::vector<ReportLine>& lines) {
    SetCaption(printButton, PrintingCaption);
    QString notice;
    try {
        notice = PrintJob([&lines](TPrinter& printer) {
            TCanvas& canvas = printer.Canvas();
            canvas.Font.Name = ReportFontName;
            canvas.Font.Size = ReportFontSize;
            const int lineHeight = printer.PageHeight() / ReportLinesPerPage;
            for (const ReportLine& line : lines)
                canvas.TextOut(line.X, 1 + line.Slot * lineHeight, line.Text);
        });
    } catch (...) {
        // Leave the window usable; the error still goes on to the application's error report.
        SetCaption(printButton, PrintCaption);
        throw;
    }
    SetCaption(printButton, PrintCaption);
    // The card is queued but will not come out yet (a paused printer): the archer must know, or waits
    // at the printer for nothing. A card that printed is reported by the card alone.
    if (!notice.isEmpty())
        ShowPrintNotice(notice);
}
