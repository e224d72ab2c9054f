// Both reports printed as the user prints them: the program's windows on the shipped charts, Compute
// clicked, then Print, on the program's own printer. With a CUPS-PDF queue as the default printer the
// PDF is read back; with no print service the click ends in the general error report.

#include "pdf_reading.h"
#include "private_cups.h"
#include "working_fixture.h"

#include "controls/Label3d.h"
#include "platform/label.h"
#include "platform/maker.h"
#include "platform/panel.h"
#include "platform/printer.h"
#include "platform/qtprint/qtprint.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

namespace {

// A 300-dpi A4 page of the PDF queue is 3424 dots high: 68 dots a line, 72 points an inch.
constexpr double PointsPerDot = 72.0 / 300.0;
constexpr int LineHeight = 3424 / 50;

// Whether the PDF has `text`'s first word with its corner at (x, y) points, give or take half a point
// (or xTolerance across).
bool HasWordAt(const std::vector<PdfWord>& words, const QString& text, double x, double y,
               double xTolerance = 0.5) {
    const QString first = text.simplified().section(u' ', 0, 0).toHtmlEscaped();
    for (const PdfWord& w : words)
        if (w.Text == first && std::abs(w.X - x) < xTolerance && std::abs(w.Y - y) < 0.5)
            return true;
    return false;
}

// The text lines of the PDF's layout with blanks folded, empty lines left out: a report line, or a
// chart row's three texts.
QStringList LayoutLines(const QString& pdf) {
    QStringList lines;
    for (const QString& line : RunTool("pdftotext", {"-layout", pdf, "-"}).split(u'\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

// The fields of the record with `key` in a shipped chart's CSV source, read as plain text.
QStringList SourceRecord(const char* csv, const QString& key) {
    QFile file(QStringLiteral(QUILLMAR_CHART_SOURCES "/") + csv);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QStringList fields = QString::fromLatin1(file.readLine()).trimmed().split(u',');
        if (fields.value(0) == key)
            return fields;
    }
    return {};
}

// The real printer that the program's printer loaded.
TQtPrinter* LoadedPrinter() {
    auto* loading = dynamic_cast<TLoadingPrinter*>(&Printer());
    return loading ? dynamic_cast<TQtPrinter*>(&loading->Loaded()) : nullptr;
}

QString Product() {
    return QStringLiteral("QUILLMAR 2.0 ") + QString::fromUtf8(maker::Notice);
}

class WindowPrintTest : public WorkingWindowTest {
protected:
    void SetUp() override {
        WorkingWindowTest::SetUp();
        // The shipped charts, in the test's own current directory.
        for (const char* chart : {"QUILLMAR.DA1", "QUILLMAR.DA2", "QUILLMAR.DA3"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMAR_CHART_DIR "/") + chart, chart)) << chart;
    }

    static QString ItemText(QListWidget* list, int row) {
        const QListWidgetItem* item = list->item(row);
        return item ? item->text() : QString();
    }
};

// ---- with the CUPS-PDF queue as the default printer

class RealPrintTest : public WindowPrintTest {
protected:
    void SetUp() override {
        WindowPrintTest::SetUp();
        // The program's printer, created on first use, names its file "QUILLMAR"; this run renames
        // it so that its PDFs are told from those of any other run on the same print service.
        printer_ = LoadedPrinter();
        ASSERT_NE(printer_, nullptr);
        ASSERT_EQ(printer_->DocName, "QUILLMAR");
        static int run = 0;
        docName_ =
            QStringLiteral("QUILLMAR-windows-%1-%2").arg(QCoreApplication::applicationPid()).arg(++run);
        printer_->DocName = docName_;
    }
    void TearDown() override {
        if (printer_)
            printer_->DocName = QStringLiteral("QUILLMAR");
        RemovePdfs(docName_);
        WindowPrintTest::TearDown();
    }

    QString WaitForPdf() const { return ::WaitForPdf(docName_); }

    static bool OnePage(const QString& pdf) {
        return RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n"));
    }

    TQtPrinter* printer_ = nullptr;
    QString docName_;
};

TEST_F(RealPrintTest, WoodReportFromTheWindow) {
    Form1->WoodClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrWood));
    Press(FrWood->findChild<QAbstractButton*>("BtDo"));
    const QString spine = FrWood->Spine->text(), shaft = FrWood->shaft->text();
    ASSERT_FALSE(spine.isEmpty()) << "the shipped wood chart has no answer for the start choices";
    QAbstractButton* print = FrWood->findChild<QAbstractButton*>("Imprim");
    ASSERT_TRUE(print && print->isEnabled());

    Press(print);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text.toStdString();
    EXPECT_EQ(print->text(), "&Print");
    EXPECT_FALSE(print->isEnabled());

    const QString pdf = WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named " << docName_.toStdString() << "-job_*.pdf in "
                                << PdfFolder().toStdString();
    EXPECT_TRUE(OnePage(pdf));
    const QStringList expected{Product(),
                               QString::fromUtf8(maker::Courtesy),
                               QString::fromUtf8(maker::Address),
                               "Your Bow Weight: 64",
                               "Your Arrow Length: 28",
                               "Your Bow Type: Recurve",
                               ("Your Spine calculated: " + spine).simplified(),
                               ("Your Shaft calculated: " + shaft).simplified()};
    EXPECT_EQ(LayoutLines(pdf), expected);

    // Every line at the left edge, slot k at k line heights below slot 0; the spine and shaft lines
    // begin with a blank, a few points wide.
    const auto words = PdfWords(pdf);
    const PdfWord* top = FindWord(words, "QUILLMAR");
    ASSERT_NE(top, nullptr);
    const int slotOf[] = {0, 1, 2, 4, 5, 6, 8, 9};
    for (int i = 0; i < expected.size(); ++i) {
        const bool blank = slotOf[i] >= 8;
        EXPECT_TRUE(HasWordAt(words, expected[i], top->X + (blank ? 3 : 0),
                              top->Y + slotOf[i] * LineHeight * PointsPerDot, blank ? 1.5 : 0.5))
            << "slot " << slotOf[i] << ": " << expected[i].toStdString();
    }
}

// The bow weight moved since Compute takes the answer and Print away; the next Compute's card pairs
// its answer with its own choices, both as the shipped wood chart's source has them.
TEST_F(RealPrintTest, WoodReportAfterAChoiceChangedIsTheNextAnswers) {
    const QStringList record = SourceRecord("wood.csv", "2810"); // 80 lb, 28 inches, recurve
    ASSERT_EQ(record.size(), 3);
    Form1->WoodClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrWood));
    Press(FrWood->BtDo);
    ASSERT_TRUE(FrWood->Imprim->isEnabled());
    FrWood->BowWeight->setValue(80);
    ASSERT_EQ(FrWood->LabBW->Caption(), "80 Lbs");
    EXPECT_FALSE(FrWood->Imprim->isEnabled());
    EXPECT_FALSE(FrWood->PResult->isVisible());
    Press(FrWood->BtDo);
    Press(FrWood->Imprim);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text.toStdString();

    const QString pdf = WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named " << docName_.toStdString() << "-job_*.pdf";
    EXPECT_EQ(LayoutLines(pdf).mid(3),
              (QStringList{"Your Bow Weight: 80", "Your Arrow Length: 28", "Your Bow Type: Recurve",
                           "Your Spine calculated: " + record[1], "Your Shaft calculated: " + record[2]}));
}

TEST_F(RealPrintTest, EastonChartReportFromTheWindows) {
    Form1->BtEastonClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Easton));
    Press(Easton->findChild<QAbstractButton*>("Compute"));
    ASSERT_TRUE(Result->isVisible()) << "the shipped Easton chart has no answer for the start choices";
    ASSERT_FALSE(Result->Shaft1->Caption().isEmpty());
    ASSERT_TRUE(Result->LAmo->Caption().startsWith("AMO"));
    QAbstractButton* print = Result->findChild<QAbstractButton*>("BPrint");
    ASSERT_NE(print, nullptr);

    Press(print);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text.toStdString();
    EXPECT_EQ(print->text(), "&Print");
    EXPECT_TRUE(print->isEnabled());

    const QString pdf = WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named " << docName_.toStdString() << "-job_*.pdf in "
                                << PdfFolder().toStdString();
    EXPECT_TRUE(OnePage(pdf));
    const auto chart = Result->ChartLabels();
    QStringList expected{
        Product(),
        QString::fromUtf8(maker::Courtesy),
        QString::fromUtf8(maker::Address),
        "Your Bow Weight: 64",
        "Your Arrow Length: 28",
        "Your Bow Type: Recurve or Longbow",
        ("Your BroadHead Weight: " + Result->LBHWeight->Caption()).simplified(),
        ("You use a Release: " + Result->LRelease->Caption()).simplified(),
        ("You use FastFlight: " + Result->LFastFlight->Caption()).simplified(),
        ("You use Overdraw: " + Result->LOverDraw->Caption() + ' ' + Result->LOVDn->Caption()).simplified(),
        ("Your Bow Lenght less than 43\" and drawn over 28\": " + Result->LOver->Caption()).simplified(),
        "Yours shafts calculated:",
        "SHAFT MODEL WEIGHT"};
    for (std::size_t row = 0; row < 7; ++row) {
        const QString texts = QStringList{chart[3 * row]->Caption(), chart[3 * row + 1]->Caption(),
                                          chart[3 * row + 2]->Caption()}
                                  .join(u' ')
                                  .simplified();
        if (!texts.isEmpty())
            expected << texts;
    }
    expected << Result->LAmo->Caption().simplified();
    EXPECT_EQ(LayoutLines(pdf), expected);

    // The headings and each row's three texts one inch apart, from one inch right of the margin;
    // rows one line apart below the headings, the AMO line at slot 23 whatever rows are empty.
    const auto words = PdfWords(pdf);
    const PdfWord* top = FindWord(words, "QUILLMAR");
    ASSERT_NE(top, nullptr);
    const auto y = [&](int slot) { return top->Y + slot * LineHeight * PointsPerDot; };
    const double column[] = {top->X + 72, top->X + 144, top->X + 216};
    EXPECT_TRUE(HasWordAt(words, "Yours", top->X, y(14)));
    EXPECT_TRUE(HasWordAt(words, "SHAFT", column[0], y(15)));
    EXPECT_TRUE(HasWordAt(words, "MODEL", column[1], y(15)));
    EXPECT_TRUE(HasWordAt(words, "WEIGHT", column[2], y(15)));
    int cells = 0;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 3; ++col) {
            const QString text = chart[3 * row + col]->Caption();
            if (text.trimmed().isEmpty())
                continue;
            ++cells;
            EXPECT_TRUE(HasWordAt(words, text, column[col], y(16 + row)))
                << "row " << row + 1 << " column " << col + 1 << ": " << text.toStdString();
        }
    EXPECT_GE(cells, 3);
    EXPECT_TRUE(HasWordAt(words, Result->LAmo->Caption(), top->X, y(23)));
}

// ---- with no print service where the client looks for one

// QTest delivers each click through the application's notify, as the window system does, so the
// error takes the real road to the general error report.

TEST_F(WindowPrintTest, NoPrintServiceReportsTheErrorAndRestoresTheButtons) {
    const QString error = "The print service (CUPS) is not running: start it, then print again.";

    Form1->WoodClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrWood));
    Press(FrWood->findChild<QAbstractButton*>("BtDo"));
    QAbstractButton* imprim = FrWood->findChild<QAbstractButton*>("Imprim");
    ASSERT_TRUE(imprim && imprim->isEnabled());
    Press(imprim);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].call, RecordingMessageSink::Call::ShowException);
    EXPECT_EQ(Boxes()[0].text, error);
    EXPECT_EQ(Boxes()[0].caption, "QUILLMAR32");
    EXPECT_EQ(Boxes()[0].flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(imprim->text(), "&Print");
    EXPECT_TRUE(imprim->isEnabled()) << "the user could not try again";
    EXPECT_FALSE(Printer().Printing());
    FrWood->Hide();

    Form1->BtEastonClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Easton));
    Press(Easton->findChild<QAbstractButton*>("Compute"));
    ASSERT_TRUE(Result->isVisible());
    QAbstractButton* bprint = Result->findChild<QAbstractButton*>("BPrint");
    ASSERT_NE(bprint, nullptr);
    Press(bprint);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].call, RecordingMessageSink::Call::ShowException);
    EXPECT_EQ(Boxes()[1].text, error);
    EXPECT_EQ(Boxes()[1].caption, "QUILLMAR32");
    EXPECT_EQ(bprint->text(), "&Print");
    EXPECT_TRUE(bprint->isEnabled());
    EXPECT_FALSE(Printer().Printing());

    // The window carries on: a second try meets the same clear error.
    Press(bprint);
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[2].text, error);
    EXPECT_EQ(bprint->text(), "&Print");
}

// ---- on a print service of the test's own: a paused printer, then a refusing one

class PrintStateWindowTest : public WithPrivateCups<WindowPrintTest> {
protected:
    void SetUp() override {
        WithPrivateCups::SetUp();
        if (!Ready())
            return;
        printer_ = LoadedPrinter();
        ASSERT_NE(printer_, nullptr);
        printer_->DocName = docName_ =
            QStringLiteral("QUILLMAR-window-states-%1").arg(QCoreApplication::applicationPid());
    }
    void TearDown() override {
        if (printer_)
            printer_->DocName = QStringLiteral("QUILLMAR");
        WindowPrintTest::TearDown();
    }
    bool Waiting() const {
        for (const auto& job : PrivateCups::Jobs("Counter", false))
            if (job.Title == docName_)
                return true;
        return false;
    }

    TQtPrinter* printer_ = nullptr;
    QString docName_;
};

TEST_F(PrintStateWindowTest, APausedPrinterIsToldAndARefusingOneReported) {
    ASSERT_EQ(PrivateCups::Reset({"Counter"}, true), "");
    ASSERT_EQ(PrivateCups::Check(PrivateCups::Run("cupsdisable", {"Counter"})), "");

    // Paused: the card is queued, Print says it waits, and the window is as after a print.
    Form1->WoodClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrWood));
    Press(FrWood->BtDo);
    Press(FrWood->Imprim);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].call, RecordingMessageSink::Call::MessageBox);
    EXPECT_EQ(Boxes()[0].text,
              "The printer \"Counter\" is paused: your print job waits in its queue and prints "
              "once the printer is resumed (in the printer settings, or cupsenable Counter).");
    EXPECT_EQ(Boxes()[0].caption, "QUILLMAR32");
    EXPECT_EQ(Boxes()[0].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(FrWood->Imprim->text(), "&Print");
    EXPECT_FALSE(FrWood->Imprim->isEnabled());
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(PrivateCups::Check(PrivateCups::Run("cancel", {"-a", "Counter"})), "");
    EXPECT_FALSE(Waiting());
    FrWood->Hide();

    // Refusing: the service's reason in the error report, and Print can be pressed again.
    ASSERT_EQ(PrivateCups::Check(PrivateCups::Run("cupsenable", {"Counter"})), "");
    ASSERT_EQ(PrivateCups::Check(PrivateCups::Run("cupsreject", {"Counter"})), "");
    Form1->BtEastonClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Easton));
    Press(Easton->findChild<QAbstractButton*>("Compute"));
    ASSERT_TRUE(Result->isVisible());
    QAbstractButton* print = Result->findChild<QAbstractButton*>("BPrint");
    ASSERT_NE(print, nullptr);
    const size_t jobs = PrivateCups::Jobs("Counter", true).size();
    Press(print);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].call, RecordingMessageSink::Call::ShowException);
    EXPECT_EQ(
        Boxes()[1].text,
        "The printer \"Counter\" refused the print job: Destination \"Counter\" is not accepting jobs.");
    EXPECT_EQ(Boxes()[1].flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(print->text(), "&Print");
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(PrivateCups::Jobs("Counter", true).size(), jobs) << "a refused card left a job";
}

} // namespace
