// The reports through the real printer layer, on a CUPS-PDF queue, read back from the PDF; and the
// failure when there is no print service to print on.

#include "pdf_reading.h"
#include "platform/printer.h"
#include "reports/report.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Prints on a real printer named for this test, so that its PDF can be told from any other.
class RealPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int job = 0;
        docName = QStringLiteral("QUILLMAR-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++job);
        real->DocName = docName;
        button.setText(PrintCaption);
    }
    void TearDown() override { RemovePdfs(docName); }

    QString WaitForPdf() const { return ::WaitForPdf(docName); }

    QString docName;
    ScopedOverride<TQtPrinter> real;
    QPushButton button;
};

QString Simplified(const QString& s) {
    return s.simplified();
}

// Every non-empty report text, in writing order, must be found in the PDF's text, each after the one
// before (a chart row's three texts share one line of the layout).
void ExpectInOrder(const QString& layout, const std::vector<ReportLine>& lines) {
    const QString text = Simplified(layout);
    qsizetype at = 0;
    for (const auto& line : lines) {
        if (line.Text.trimmed().isEmpty())
            continue;
        const qsizetype found = text.indexOf(Simplified(line.Text), at);
        ASSERT_GE(found, 0) << "not found in order: \"" << line.Text.toStdString() << "\"\nin:\n"
                            << layout.toStdString();
        at = found + Simplified(line.Text).size();
    }
}

EastonAnswer Easton() {
    return {.Choices = {.BowWeight = 64,
                        .BowType = "Recurve or Longbow",
                        .ArrowLength = "28",
                        .BroadHeadWeight = "115 to 135 grs.",
                        .FastFlight = "Yes",
                        .Release = "No",
                        .OverDraw = "No",
                        .OverDrawAmount = "",
                        .Over = "No"},
            .Code = "287",
            .Rows = {{{"2114", "XX75", "403"}, {"2213", "XX78", "393"}, {"2115", "X7", "441"}}},
            .Amo = "AMO Minimum Arrow Weight: 384 grains"};
}

constexpr double PointsPerDot = 72.0 / 300.0;

TEST_F(RealPrinterTest, WoodReportBecomesAOnePagePdf) {
    const auto lines = WoodReportLines({64, "28", "Recurve", "45-50", "11/32"});
    PrintReport(&button, lines);
    EXPECT_EQ(button.text(), "&Print");

    const QString pdf = WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named " << docName.toStdString() << "-job_*.pdf in ~/PDF";
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    ExpectInOrder(RunTool("pdftotext", {"-layout", pdf, "-"}), lines);

    // Slots 0 and 9 are nine lines of 3424 div 50 = 68 dots apart, at the left edge of the page.
    const auto words = PdfWords(pdf);
    ASSERT_TRUE(FindWord(words, "QUILLMAR") && FindWord(words, "Shaft"));
    const PdfWord top = *FindWord(words, "QUILLMAR"), shaft = *FindWord(words, "Shaft");
    EXPECT_NEAR(shaft.Y - top.Y, 9 * 68 * PointsPerDot, 1.0);
}

TEST_F(RealPrinterTest, EastonChartColumnsAreAnInchApart) {
    const auto lines = EastonReportLines(Easton());
    PrintReport(&button, lines);
    const QString pdf = WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named " << docName.toStdString() << "-job_*.pdf in ~/PDF";
    const QString layout = RunTool("pdftotext", {"-layout", pdf, "-"});
    ExpectInOrder(layout, lines);
    EXPECT_TRUE(layout.contains(QRegularExpression("SHAFT\\s+MODEL\\s+WEIGHT")));
    EXPECT_TRUE(layout.contains(QRegularExpression("2115\\s+X7\\s+441")));

    const auto words = PdfWords(pdf);
    for (const char* w : {"Yours", "SHAFT", "MODEL", "WEIGHT", "2115", "X7", "441", "AMO"})
        ASSERT_TRUE(FindWord(words, w)) << w;
    const double left = FindWord(words, "Yours")->X;
    const PdfWord shaftHead = *FindWord(words, "SHAFT");
    // One inch (300 dots, 72 points) between the left margin's text and each column.
    EXPECT_NEAR(shaftHead.X - left, 72.0, 0.5);
    EXPECT_NEAR(FindWord(words, "MODEL")->X - shaftHead.X, 72.0, 0.5);
    EXPECT_NEAR(FindWord(words, "WEIGHT")->X - shaftHead.X, 144.0, 0.5);
    EXPECT_NEAR(FindWord(words, "2115")->X, shaftHead.X, 0.5);
    EXPECT_NEAR(FindWord(words, "X7")->X - shaftHead.X, 72.0, 0.5);
    EXPECT_NEAR(FindWord(words, "441")->X - shaftHead.X, 144.0, 0.5);
    // The third row sits three slots below the headings; the AMO line at slot 23, eight below.
    EXPECT_NEAR(FindWord(words, "2115")->Y - shaftHead.Y, 3 * 68 * PointsPerDot, 1.0);
    EXPECT_NEAR(FindWord(words, "AMO")->Y - shaftHead.Y, 8 * 68 * PointsPerDot, 1.0);
}

// A job dropped half-way (a failure while the page is made) must not reach the printer. The queue
// prints its jobs in turn, so once the next job's PDF is there, the dropped one would be too.
TEST_F(RealPrinterTest, AnAbortedJobIsNotPrinted) {
    auto& printer = dynamic_cast<TQtPrinter&>(Printer());
    const QString next = docName;
    docName = next + "-aborted";
    printer.DocName = docName;
    printer.BeginDoc();
    printer.Canvas().Font = {ReportFontName, ReportFontSize};
    printer.Canvas().TextOut(10, 1, "half a report");
    printer.Abort();
    EXPECT_FALSE(printer.Printing());

    docName = next;
    printer.DocName = docName;
    PrintReport(&button, WoodReportLines({64, "28", "Recurve", "45-50", "11/32"}));
    EXPECT_FALSE(WaitForPdf().isEmpty());
    const auto aborted = QDir(PdfFolder()).entryInfoList({next + "-aborted-job_*.pdf"}, QDir::Files);
    for (const auto& pdf : aborted)
        QFile::remove(pdf.filePath());
    EXPECT_TRUE(aborted.isEmpty()) << "the dropped job was printed";
}

// Run with CUPS_SERVER naming a socket where no print service listens.
TEST_F(RealPrinterTest, NoPrintServiceIsAnErrorWithTheButtonRestored) {
    try {
        PrintReport(&button, WoodReportLines({64, "28", "Recurve", "45-50", "11/32"}));
        FAIL() << "printing without a print service succeeded";
    } catch (const EPrinter& e) {
        EXPECT_STREQ(e.what(),
                     "No printer is installed: add a printer (for example a CUPS-PDF queue) and make "
                     "it the default");
    }
    EXPECT_EQ(button.text(), "&Print");
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(QDir(PdfFolder()).entryList({docName + "*"}).isEmpty());
}

} // namespace
