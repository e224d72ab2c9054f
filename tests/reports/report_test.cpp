// The two reports' lines and the steps that print them, on a recording printer.

#include "computed_easton.h"
#include "recorders.h"
#include "platform/maker.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "reports/report.h"

#include <QApplication>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A text as the recording printer placed it, with its position in dots. The defaulted equality
// lets whole vectors of these be compared in one EXPECT_EQ.
struct Written {
    int X, Y;
    QString Text;
    bool operator==(const Written&) const = default;
};

// gtest calls this overload to print a Written in failure messages, so a mismatch shows as (x, y,
// "text").
void PrintTo(const Written& w, std::ostream* os) {
    *os << "(" << w.X << ", " << w.Y << ", \"" << w.Text.toStdString() << "\")";
}

// Where each line must land on a page of the given height: slot k at y = 1 + k * (height div 50).
std::vector<Written> Expected(const std::vector<ReportLine>& lines, int pageHeight) {
    std::vector<Written> out;
    for (const auto& line : lines)
        out.push_back({line.X, 1 + line.Slot * (pageHeight / 50), line.Text});
    return out;
}

// Installs a recording printer for one test and puts the previous printer back afterwards.
class ReportTest : public ::testing::Test {
protected:
    // The button starts with the print caption, so the tests can check that PrintReport puts
    // "&Print" back after it has shown something else.
    void SetUp() override { button.setText(PrintCaption()); }

    // Keeps only the position and text of each recorded text and drops the font and page, so the
    // result can be compared with Expected.
    std::vector<Written> Printed() {
        std::vector<Written> out;
        for (const auto& t : printer->Texts)
            out.push_back({t.X, t.Y, t.Text});
        return out;
    }

    // The recorded texts and the job counters stay in printer across calls to PrintReport within
    // one test, which is why loops clear what they compare.
    ScopedRecordingPrinter printer;
    QPushButton button;
};

// The first report line: a fixed prefix followed by maker::Notice decoded from UTF-8.
const QString Product = QStringLiteral("QUILLMAR 2.0 ") + QString::fromUtf8(maker::Notice);
const QString Courtesy = QString::fromUtf8(maker::Courtesy);
const QString Address = QString::fromUtf8(maker::Address);

TEST(ReportLines, WoodReportInWritingOrder) {
    // The arguments are bow weight, arrow length, bow type, spine and shaft, in that order.
    const auto lines = WoodReportLines({64, "28", "Recurve", "45-50", "11/32"});
    // Each ReportLine is {slot, x, text}. Slots 3 and 7 have no line, which leaves blank lines
    // between the header, the choices and the answers. Every line starts at x = 10.
    const std::vector<ReportLine> expected{
        {0, 10, Product},
        {1, 10, Courtesy},
        {2, 10, Address},
        {4, 10, "Your Bow Weight: 64"},
        {5, 10, "Your Arrow Length: 28"},
        {6, 10, "Your Bow Type: Recurve"},
        {8, 10, " Your Spine calculated:   45-50"},
        {9, 10, " Your Shaft calculated:   11/32"},
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(Product.startsWith("QUILLMAR 2.0 \u00a9"));
}

TEST(ReportLines, WoodLinesHoldTheirValuesWhole) {
    struct Case {
        QString Spine, Shaft, SpineLine, ShaftLine;
    };
    // An empty value still leaves the prefix with its three trailing blanks. Values of any length
    // are appended without padding or cutting.
    const Case cases[] = {
        {.Spine = "",
         .Shaft = "",
         .SpineLine = " Your Spine calculated:   ",
         .ShaftLine = " Your Shaft calculated:   "},
        {.Spine = "1234567",
         .Shaft = "12345",
         .SpineLine = " Your Spine calculated:   1234567",
         .ShaftLine = " Your Shaft calculated:   12345"},
        // Longer than the chart's fields hold: nothing is cut.
        {.Spine = "123456789",
         .Shaft = "1234567",
         .SpineLine = " Your Spine calculated:   123456789",
         .ShaftLine = " Your Shaft calculated:   1234567"},
    };
    for (const auto& c : cases) {
        const auto lines = WoodReportLines({40, "23", "Longbow with Sight Window", c.Spine, c.Shaft});
        // Checking the size first stops the case before lines[6] or lines[7] could be read past
        // the end.
        ASSERT_EQ(lines.size(), 8u);
        // Index 6 is the spine line at slot 8 and index 7 is the shaft line at slot 9, because
        // slots 3 and 7 have no entry.
        EXPECT_EQ(lines[6].Text, c.SpineLine) << c.Spine.toStdString();
        EXPECT_EQ(lines[7].Text, c.ShaftLine) << c.Shaft.toStdString();
    }
}

// The program's German catalogue, installed for one test: its card lines are longer than the English.
class GermanCards : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue is loaded from the :/i18n resources, and a failed load fails the test.
        // Installing it on the application makes the report's translated texts come out in German.
        ASSERT_TRUE(german.load(QStringLiteral("quillmar_de"), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&german);
    }
    // Removing the translator leaves the following tests in English.
    void TearDown() override { QCoreApplication::removeTranslator(&german); }

    QTranslator german;
};

TEST_F(GermanCards, TheWoodCardSpeaksGermanWithEveryValueWhole) {
    // The bow type is given already in German, since it appears in the line exactly as passed.
    const auto lines = WoodReportLines({64, "28", "Recurvebogen", "55-60", "11/32"});
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3].Text, "Ihr Zuggewicht: 64");
    EXPECT_EQ(lines[5].Text, "Ihr Bogentyp: Recurvebogen");
    EXPECT_EQ(lines[6].Text, " Ihr errechneter Spinewert:   55-60");
    EXPECT_EQ(lines[7].Text, " Ihr errechneter Schaft:   11/32");
}

TEST_F(GermanCards, TheEastonCardSpeaksGermanWithEveryValueWhole) {
    EastonAnswer answer = ComputedEaston();
    answer.Choices.OverDraw = QStringLiteral("Ja");
    answer.Choices.OverDrawAmount = QStringLiteral("3\"");
    const auto lines = EastonReportLines(answer);
    // Looks a line up by slot and x, so the checks do not depend on the vector's order. It returns
    // an empty string when no line matches.
    const auto text = [&lines](int slot, int x) {
        for (const ReportLine& line : lines)
            if (line.Slot == slot && line.X == x)
                return line.Text;
        return QString();
    };
    EXPECT_EQ(text(4, 10), "Ihr Zuggewicht: " + QString::number(answer.Choices.BowWeight));
    EXPECT_EQ(text(8, 10), "Ihr Jagdspitzengewicht: " + answer.Choices.BroadHeadWeight);
    // The overdraw line joins the choice and the amount with one blank.
    EXPECT_EQ(text(11, 10), "Sie schie\u00dfen mit Overdraw: Ja 3\"");
    EXPECT_EQ(text(12, 10), "Bogen k\u00fcrzer als 43\" und Auszug \u00fcber 28\": " + answer.Choices.Over);
    EXPECT_EQ(text(15, 310), "SCHAFT");
    // The seven chart rows fill slots 16 to 22, with the shaft, model and weight at x = 310, 610
    // and 910.
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(text(16 + row, 310), answer.Rows[static_cast<std::size_t>(row)].Shaft);
        EXPECT_EQ(text(16 + row, 610), answer.Rows[static_cast<std::size_t>(row)].Model);
        EXPECT_EQ(text(16 + row, 910), answer.Rows[static_cast<std::size_t>(row)].Weight);
    }
    // The AMO line follows the last row at slot 23.
    EXPECT_EQ(text(23, 10), answer.Amo);
}

TEST(ReportLines, EastonReportInWritingOrder) {
    const auto lines = EastonReportLines(ComputedEaston());
    // The chart headings sit at slot 15 in the same three columns as the rows below them.
    std::vector<ReportLine> expected{
        {0, 10, Product},
        {1, 10, Courtesy},
        {2, 10, Address},
        {4, 10, "Your Bow Weight: 64"},
        {5, 10, "Your Arrow Length: 28"},
        {6, 10, "Your Bow Type: Recurve or Longbow"},
        {8, 10, "Your BroadHead Weight: 115 to 135 grs."},
        {9, 10, "You use a Release: No"},
        {10, 10, "You use FastFlight: Yes"},
        {11, 10, "You use Overdraw: Yes 2\""},
        {12, 10, "Your Bow Lenght less than 43\" and drawn over 28\": No"},
        {14, 10, "Yours shafts calculated:"},
        {15, 310, "SHAFT"},
        {15, 610, "MODEL"},
        {15, 910, "WEIGHT"},
        {16, 310, "2114"},
        {16, 610, "XX75"},
        {16, 910, "403"},
        {17, 310, "2213"},
        {17, 610, "XX78"},
        {17, 910, "393"},
        {18, 310, "2115"},
        {18, 610, "X7"},
        {18, 910, "441"},
    };
    // Rows without a shaft are still written, empty, so the AMO line keeps its slot.
    for (int slot = 19; slot <= 22; ++slot)
        for (int x : {310, 610, 910})
            expected.push_back({slot, x, ""});
    // 16 + 7 rows puts the AMO line at slot 23, whatever rows are empty.
    expected.push_back({23, 10, "AMO Minimum Arrow Weight: 384 grains"});
    EXPECT_EQ(lines, expected);
}

TEST(ReportLines, EastonReportOfTheInitialCaptions) {
    // A print before any Compute reads the chart window's design captions.
    EastonAnswer v{.Choices = {.BowWeight = 64,
                               .BowType = "Recurve or Longbow",
                               .ArrowLength = "28",
                               .BroadHeadWeight = "LBHWeight",
                               .FastFlight = "LFF",
                               .Release = "LRel",
                               .OverDraw = "LOV",
                               .OverDrawAmount = "LO",
                               .Over = "LOver"},
                   .Code = "Code",
                   .Rows = {},
                   .Amo = ""};
    // n runs from 1 to 7 and fills Rows[n - 1], so the captions are numbered from 1 and the array
    // from 0.
    for (int n = 1; n <= 7; ++n)
        v.Rows[n - 1] = {QStringLiteral("Shaft%1").arg(n), QStringLiteral("Model%1").arg(n),
                         QStringLiteral("Weight%1").arg(n)};
    v.Amo = "LAmo";
    const auto lines = EastonReportLines(v);
    // The count is 3 header lines, 3 lines at slots 4 to 6, 5 at slots 8 to 12, 1 at slot 14, 3
    // headings, 21 row cells and 1 AMO line, which makes 37.
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[6].Text, "Your BroadHead Weight: LBHWeight");
    EXPECT_EQ(lines[7].Text, "You use a Release: LRel");
    EXPECT_EQ(lines[8].Text, "You use FastFlight: LFF");
    EXPECT_EQ(lines[9].Text, "You use Overdraw: LOV LO");
    EXPECT_EQ(lines[10].Text, "Your Bow Lenght less than 43\" and drawn over 28\": LOver");
    // Index 15 is the first row cell, after 11 report lines and the 3 headings, and index 35 is
    // the last row cell.
    EXPECT_EQ(lines[15], (ReportLine{16, 310, "Shaft1"}));
    EXPECT_EQ(lines[35], (ReportLine{22, 910, "Weight7"}));
    EXPECT_EQ(lines[36], (ReportLine{23, 10, "LAmo"}));
}

TEST(ReportLines, OverdrawNoKeepsItsTrailingBlank) {
    auto v = ComputedEaston();
    v.Choices.OverDraw = "No";
    v.Choices.OverDrawAmount = "";
    // The amount is always appended after a blank, so an empty amount leaves the line ending in a
    // blank.
    EXPECT_EQ(EastonReportLines(v)[9].Text, "You use Overdraw: No ");
}

TEST_F(ReportTest, WoodReportOnThePage) {
    printer->Height = 3424; // A4 at 300 dpi: 68 dots a line
    QString captionWhilePrinting;
    const auto lines = WoodReportLines({64, "28", "Recurve", "45-50", "11/32"});
    PrintReport(&button, lines);

    EXPECT_EQ(Printed(), Expected(lines, 3424));
    // Slot 0 is printed at y = 1, and slot 9 at 1 + 9 * 68 = 613.
    EXPECT_EQ(Printed().front(), (Written{10, 1, Product}));
    EXPECT_EQ(Printed().back(), (Written{10, 1 + 9 * 68, " Your Shaft calculated:   11/32"}));
    for (const auto& t : printer->Texts) {
        EXPECT_EQ(t.Font.Name, "Times New Roman");
        EXPECT_EQ(t.Font.Size, 14);
        EXPECT_EQ(t.Page, 1);
    }
    // One print makes one job: begun once, one page, ended once, never aborted.
    EXPECT_EQ(printer->Begun, 1);
    EXPECT_EQ(printer->Pages, 1);
    EXPECT_EQ(printer->Ended, 1);
    EXPECT_EQ(printer->Aborted, 0);
    EXPECT_EQ(button.text(), "&Print");
    EXPECT_TRUE(button.isEnabled()); // disabling the wood button is its window's business
}

TEST_F(ReportTest, EastonReportOnPagesOfTwoHeights) {
    for (int height : {3424, 1097}) {
        // Only the texts are cleared between heights. The job counters keep adding up, which is
        // why each reads 2 at the end.
        printer->Texts.clear();
        printer->Height = height;
        const auto lines = EastonReportLines(ComputedEaston());
        PrintReport(&button, lines);
        EXPECT_EQ(Printed(), Expected(lines, height)) << "page height " << height;
        // At 3424 dots this is 1 + 23 * 68 = 1565, and at 1097 dots it is 1 + 23 * 21 = 484.
        EXPECT_EQ(Printed().back().Y, 1 + 23 * (height / 50));
        EXPECT_EQ(printer->Texts.back().Page, 1);
    }
    // Two prints, two jobs of one page each.
    EXPECT_EQ(printer->Begun, 2);
    EXPECT_EQ(printer->Pages, 2);
    EXPECT_EQ(printer->Ended, 2);
}

// Shows what the button reads while the printer works.
class WatchingPrinter : public TRecordingPrinter {
public:
    // Keeps a reference to the button, so the button must outlive this printer.
    explicit WatchingPrinter(const QAbstractButton& b) : button(b) {}
    void BeginDoc() override {
        // Read before the base BeginDoc runs, so it holds the caption PrintReport set before
        // opening the job.
        captionAtBegin = button.text();
        TRecordingPrinter::BeginDoc();
    }
    const QAbstractButton& button;
    QString captionAtBegin;
};

TEST_F(ReportTest, ButtonReadsInProgressWhilePrinting) {
    // ScopedOverride builds a WatchingPrinter around the fixture's button and uses it as the
    // printer for this scope.
    ScopedOverride<WatchingPrinter> watch(button);
    PrintReport(&button, WoodReportLines({64, "28", "Recurve", "", ""}));
    EXPECT_EQ(watch->captionAtBegin, "In progress");
    EXPECT_EQ(button.text(), "&Print");
}

TEST_F(ReportTest, RefusedOperationRestoresTheButtonAndRaises) {
    struct Case {
        // Each case sets where the printer refuses, how many jobs that must abort and how many
        // texts were recorded before it.
        TRecordingPrinter::Refuse At;
        int AbortedJobs;
        size_t TextsWritten;
    };
    // A refused BeginDoc opens no job, so nothing is aborted. With RefuseAtText at 5, a refused
    // TextOut leaves five texts. A refused EndDoc comes after all 37 lines of the Easton report.
    const Case cases[] = {
        {TRecordingPrinter::Refuse::BeginDoc, 0, 0},
        {TRecordingPrinter::Refuse::TextOut, 1, 5},
        {TRecordingPrinter::Refuse::EndDoc, 1, 37},
    };
    for (const auto& c : cases) {
        // The texts and the abort count are reset for each case. Begun and Ended are not.
        printer->Texts.clear();
        printer->Aborted = 0;
        printer->RefuseAt = c.At;
        printer->RefuseAtText = 5;
        // Every case starts with an enabled button, so the checks after it show the state
        // PrintReport leaves behind.
        button.setEnabled(true);
        EXPECT_THROW(PrintReport(&button, EastonReportLines(ComputedEaston())), EPrinter);
        EXPECT_EQ(button.text(), "&Print");
        EXPECT_TRUE(button.isEnabled());
        EXPECT_EQ(printer->Aborted, c.AbortedJobs);
        EXPECT_EQ(printer->Texts.size(), c.TextsWritten);
        // After any refusal no job is left open, which is what lets the final print go through.
        EXPECT_FALSE(printer->Printing());
    }
    // The printer is free again: the next try prints.
    printer->RefuseAt = TRecordingPrinter::Refuse::Nothing;
    EXPECT_NO_THROW(PrintReport(&button, EastonReportLines(ComputedEaston())));
    // Ended is 1 because none of the refused cases ended a job.
    EXPECT_EQ(printer->Ended, 1);
}

// A job the printer took but keeps (a paused printer) is printed all the same, and its notice shown in
// an information box; a job that simply prints shows no box at all.
TEST_F(ReportTest, APrinterNoticeIsShownInAnInformationBox) {
    // Records the message boxes instead of showing them, so the test can count and inspect them.
    ScopedMessageRecorder boxes;
    PrintReport(&button, WoodReportLines({64, "28", "Recurve", "", ""}));
    EXPECT_TRUE(boxes->Records.empty());
    // A notice on the recording printer makes the next job print and also report that notice.
    printer->Notice = QStringLiteral("The printer \"Shed\" is paused");
    PrintReport(&button, WoodReportLines({64, "28", "Recurve", "", ""}));
    // Both jobs ended, including the one that carried a notice.
    EXPECT_EQ(printer->Ended, 2);
    EXPECT_EQ(button.text(), "&Print");
    ASSERT_EQ(boxes->Records.size(), 1u);
    EXPECT_EQ(boxes->Records[0].call, RecordingMessageSink::Call::MessageBox);
    EXPECT_EQ(boxes->Records[0].text, "The printer \"Shed\" is paused");
    EXPECT_EQ(boxes->Records[0].caption, "QUILLMAR32");
    EXPECT_EQ(boxes->Records[0].flags, MB_OK | MB_ICONINFORMATION);
}

TEST_F(ReportTest, ASecondJobIsRefusedAndTheOpenOneKept) {
    // Opens a job directly, so PrintReport finds the printer busy.
    printer->BeginDoc(); // a report still being made
    QPushButton other;
    EXPECT_THROW(PrintReport(&other, WoodReportLines({64, "28", "Recurve", "", ""})), EPrinter);
    // The other button still gets its caption back after the refusal.
    EXPECT_EQ(other.text(), "&Print");
    // The refused print leaves the open job running and aborts nothing. EndDoc then closes it.
    EXPECT_TRUE(printer->Printing());
    EXPECT_EQ(printer->Aborted, 0);
    printer->EndDoc();
}

} // namespace
