#pragma once
// The two one-page reports: their lines as plain data, and the steps that print them on the
// application's printer. Both Print buttons run the same steps; only the lines differ.

#include <QString>
#include <array>
#include <vector>

class QAbstractButton;

// One text of a report: its line slot (0-49), its x in printer dots, and the text.
struct ReportLine {
    int Slot;
    int X;
    QString Text;
    bool operator==(const ReportLine&) const = default;
};

// What the wood report prints, already in words: the bow weight, the arrow length item's text, the
// selected bow type's text, and the spine and shaft of the wood record found. Every line is laid out
// by what it holds, in the archer's language: no value is ever cut.
struct WoodReportValues {
    int BowWeight = 0;
    QString ArrowLength, BowType, Spine, Shaft;
};

struct EastonChartRow {
    QString Shaft, Model, Weight;
};

// The choices of an Easton Compute in words: the item texts of the chosen items, the bow weight as
// set, and the overdraw amount as echoed (its text and the inch mark with an overdraw, else empty).
struct EastonChoiceTexts {
    int BowWeight = 0;
    QString BowType, ArrowLength, BroadHeadWeight, FastFlight, Release, OverDraw, OverDrawAmount, Over;
};

// An Easton answer as the chart window shows it and the report prints it: the choices it was
// computed for, the texts of the chart record found (its key is neither shown nor printed) and the
// AMO line.
struct EastonAnswer {
    EastonChoiceTexts Choices;
    QString Code;
    std::array<EastonChartRow, 7> Rows;
    QString Amo;
};

inline constexpr int ReportLinesPerPage = 50;
inline constexpr int ReportLeft = 10;    // dots
inline constexpr int ReportColumn = 300; // dots between the chart's columns: one inch at 300 dpi
inline constexpr int ReportFontSize = 14;
inline const QString ReportFontName = QStringLiteral("Times New Roman");
// The Print button's caption, and its caption while the card is made, in the archer's language.
QString PrintCaption();
QString PrintingCaption();

// The maker's three lines at the top of both reports (slots 0-2).
std::vector<ReportLine> ReportHeaderLines();
// The lines in the order they are written.
std::vector<ReportLine> WoodReportLines(const WoodReportValues& values);
std::vector<ReportLine> EastonReportLines(const EastonAnswer& answer);

// Prints the lines as one page on Printer(), showing "In progress" on the button meanwhile (it may
// be null). On failure the button reads "&Print" again, a begun job is aborted and the error is
// raised again for the application's error report. A job the printer keeps (it is paused) is told in
// an information box.
void PrintReport(QAbstractButton* printButton, const std::vector<ReportLine>& lines);
