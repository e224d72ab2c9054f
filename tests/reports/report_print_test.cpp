// The reports through the real printer layer, on a CUPS-PDF queue, read back from the PDF; and the
// failure when there is no print service to print on.

#include "computed_easton.h"
#include "pdf_reading.h"
#include "recorders.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "platform/qtprint/qtprint.h"
#include "reports/report.h"
#include "temporary_directory.h"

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
        button.setText(PrintCaption());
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
    const auto lines = EastonReportLines(ComputedEaston());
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

// The pages of one job, blank ones too, come out as one PDF of as many pages, each text on its own.
TEST_F(RealPrinterTest, AJobOfSeveralPagesBecomesOnePdf) {
    auto& printer = dynamic_cast<TQtPrinter&>(Printer());
    EXPECT_THROW(printer.NewPage(), EPrinter); // no job open
    printer.BeginDoc();
    printer.Canvas().Font = {ReportFontName, ReportFontSize};
    printer.Canvas().TextOut(10, 1, "Firstpage");
    printer.NewPage();
    printer.NewPage();
    printer.Canvas().TextOut(10, 1, "Thirdpage");
    printer.EndDoc();

    const QString pdf = WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named " << docName.toStdString() << "-job_*.pdf in ~/PDF";
    EXPECT_EQ(PdfsOf(docName).size(), 1);
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")));
    const auto page = [&](int n) {
        return RunTool("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), pdf, "-"}).trimmed();
    };
    EXPECT_EQ(page(1), "Firstpage");
    EXPECT_EQ(page(2), "");
    EXPECT_EQ(page(3), "Thirdpage");
}

// A long topic of the shipped help, printed from the help viewer: one PDF of several pages, its
// heading at the top of the first and its last line on the last.
TEST_F(RealPrinterTest, ALongHelpTopicBecomesOnePdfOfSeveralPages) {
    TemporaryCurrentDirectory folder("quillmar-help");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMAR_HELP_SOURCE), QStringLiteral("QUILLMAR.HLP")));
    HelpBrowser& viewer = RealHelpViewer();
    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("QUILLMAR.HLP"), HELP_CONTEXT, 2));
    ASSERT_EQ(viewer.TopicTitle(), QStringLiteral("Easton® arrows"));
    int recordedPages = 0;
    QString lastLine;
    {
        ScopedRecordingPrinter recorded; // the pages and lines the viewer prints
        viewer.PrintTopic();
        ASSERT_EQ(recorded->Begun, 1);
        recordedPages = recorded->Pages;
        lastLine = recorded->Texts.back().Text;
    }
    ASSERT_GT(recordedPages, 1);
    viewer.PrintTopic(); // the same topic on the real printer
    viewer.Release();

    const QString pdf = WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named " << docName.toStdString() << "-job_*.pdf in ~/PDF";
    EXPECT_EQ(PdfsOf(docName).size(), 1);
    const QString pages = QString::number(recordedPages);
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+" + pages + "\\n")));
    const QString first = RunTool("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    const QString last = RunTool("pdftotext", {"-f", pages, "-l", pages, pdf, "-"});
    EXPECT_TRUE(first.simplified().startsWith(QStringLiteral("Easton® arrows"))) << first.toStdString();
    EXPECT_TRUE(Simplified(last).contains(Simplified(lastLine))) << last.toStdString();
}

// A job dropped half-way (a failure while its pages are made) must not reach the printer. The queue
// prints its jobs in turn, so once the next job's PDF is there, the dropped one would be too.
TEST_F(RealPrinterTest, AnAbortedJobIsNotPrinted) {
    auto& printer = dynamic_cast<TQtPrinter&>(Printer());
    const QString next = docName;
    docName = next + "-aborted";
    printer.DocName = docName;
    printer.BeginDoc();
    printer.Canvas().Font = {ReportFontName, ReportFontSize};
    printer.Canvas().TextOut(10, 1, "a page of a report");
    printer.NewPage();
    printer.Canvas().TextOut(10, 1, "half the next");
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
        EXPECT_STREQ(e.what(), "The print service (CUPS) is not running: start it, then print again");
    }
    EXPECT_EQ(button.text(), "&Print");
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(QDir(PdfFolder()).entryList({docName + "*"}).isEmpty());
}

} // namespace
