#include "reports/report.h"

#include "platform/maker.h"
#include "platform/printer.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace {

// A card line: the marked pattern in the archer's language with its values.
QString Line(const char* pattern, const QString& value) {
    return QCoreApplication::translate("Report", pattern).arg(value);
}

} // namespace

QString PrintCaption() {
    //: The Print button of the wood window (57 pixels beside its picture) and the chart window; &P is
    //: its key.
    return QCoreApplication::translate("Report", "&Print");
}

QString PrintingCaption() {
    //: The Print button's caption while the card is made; the button is about 75 pixels wide.
    return QCoreApplication::translate("Report", "In progress");
}

std::vector<ReportLine> ReportHeaderLines() {
    return {{0, ReportLeft, QStringLiteral("QUILLMAR 2.0 ") + QString::fromUtf8(maker::Notice)},
            {1, ReportLeft, QString::fromUtf8(maker::Courtesy)},
            {2, ReportLeft, QString::fromUtf8(maker::Address)}};
}

std::vector<ReportLine> WoodReportLines(const WoodReportValues& values) {
    auto lines = ReportHeaderLines();
    //: A line of the printed card; %1 is the bow weight in pounds.
    lines.push_back({4, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "Your Bow Weight: %1"), QString::number(values.BowWeight))});
    //: A line of the printed card; %1 is the arrow length in inches.
    lines.push_back({5, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "Your Arrow Length: %1"), values.ArrowLength)});
    //: A line of the printed card; %1 is the bow type as chosen in its list.
    lines.push_back({6, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "Your Bow Type: %1"), values.BowType)});
    //: A line of the wood card; %1 is the spine found in the chart. The blanks set it off.
    lines.push_back({8, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", " Your Spine calculated:   %1"), values.Spine)});
    //: A line of the wood card; %1 is the shaft size found in the chart (such as 11/32).
    lines.push_back({9, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", " Your Shaft calculated:   %1"), values.Shaft)});
    return lines;
}

std::vector<ReportLine> EastonReportLines(const EastonAnswer& answer) {
    const EastonChoiceTexts& choices = answer.Choices;
    auto lines = ReportHeaderLines();
    const auto add = [&lines](int slot, int x, const QString& text) { lines.push_back({slot, x, text}); };
    add(4, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "Your Bow Weight: %1"), QString::number(choices.BowWeight)));
    add(5, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "Your Arrow Length: %1"), choices.ArrowLength));
    add(6, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "Your Bow Type: %1"), choices.BowType));
    //: A line of the Easton card; %1 is the broadhead weight band in grains.
    add(8, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "Your BroadHead Weight: %1"), choices.BroadHeadWeight));
    // The release moves a recurve's chart column: a card without it could not tell two answers apart.
    //: A line of the Easton card; %1 is the answer (yes or no) as chosen.
    add(9, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "You use a Release: %1"), choices.Release));
    //: A line of the Easton card; %1 is the answer (yes or no) as chosen. FastFlight is a string's make.
    add(10, ReportLeft, Line(QT_TRANSLATE_NOOP("Report", "You use FastFlight: %1"), choices.FastFlight));
    //: A line of the Easton card; %1 is the answer (yes or no), %2 the overdraw in inches or nothing.
    add(11, ReportLeft, QCoreApplication::translate("Report", "You use Overdraw: %1 %2")
                            .arg(choices.OverDraw, choices.OverDrawAmount));
    //: A line of the Easton card; %1 is the answer (yes or no). \" is the inch mark.
    add(12, ReportLeft,
        Line(QT_TRANSLATE_NOOP("Report", "Your Bow Lenght less than 43\" and drawn over 28\": %1"), choices.Over));
    //: The Easton card's title over its table of shafts.
    add(14, ReportLeft, QCoreApplication::translate("Report", "Yours shafts calculated:"));
    const int shaftX = ReportLeft + ReportColumn, modelX = shaftX + ReportColumn,
              weightX = modelX + ReportColumn;
    //: A column heading of the Easton card's table, one inch wide.
    add(15, shaftX, QCoreApplication::translate("Report", "SHAFT"));
    //: A column heading of the Easton card's table, one inch wide.
    add(15, modelX, QCoreApplication::translate("Report", "MODEL"));
    //: A column heading of the Easton card's table (the shaft's weight in grains).
    add(15, weightX, QCoreApplication::translate("Report", "WEIGHT"));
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
    SetCaption(printButton, PrintingCaption());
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
        SetCaption(printButton, PrintCaption());
        throw;
    }
    SetCaption(printButton, PrintCaption());
    // The card is queued but will not come out yet (a paused printer): the archer must know, or waits
    // at the printer for nothing. A card that printed is reported by the card alone.
    if (!notice.isEmpty())
        ShowPrintNotice(notice);
}
