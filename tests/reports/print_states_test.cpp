// What Print says in each state a print service can be in, on a print service of the test's own:
// a printer that prints, one that refuses jobs, one that is paused, printers of which none is the
// default, no printer, and no service at all. The service's answer is the one reported.

#include "platform/application.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "platform/qtprint/qtprint.h"
#include "private_cups.h"
#include "reports/report.h"
#include "temporary_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Paused = QStringLiteral(
    "The printer \"Counter\" is paused%1: your print job waits in its queue and prints once the printer "
    "is resumed (in the printer settings, or cupsenable Counter).");

class PrintServiceStateTest : public WithPrivateCups<::testing::Test> {
protected:
    // One service for the suite. The printer's own temporary files go to a folder of their own, to be
    // seen gone after each job.
    static void SetUpTestSuite() {
        WithPrivateCups::SetUpTestSuite();
        QDir(cups->Folder()).mkpath(QStringLiteral("client-tmp"));
        qputenv("TMPDIR", (cups->Folder() + QStringLiteral("/client-tmp")).toLocal8Bit());
    }
    void SetUp() override {
        WithPrivateCups::SetUp();
        if (!Ready())
            return;
        cupsSetServer(cups->Socket().toLocal8Bit().constData()); // a case may have pointed it elsewhere
        static int job = 0;
        docName = QStringLiteral("QUILLMAR-states-%1-%2").arg(QCoreApplication::applicationPid()).arg(++job);
        real->DocName = docName;
        button.setText(PrintCaption());
    }

    static QStringList TemporaryFiles() {
        return QDir(cups->Folder() + QStringLiteral("/client-tmp")).entryList(QDir::Files | QDir::Hidden);
    }

    // Whether a job of this test's is in the queue: waiting, or (all) also printed.
    bool HasJob(const QString& queue, bool all) const {
        for (const auto& j : PrivateCups::Jobs(queue, all))
            if (j.Title == docName)
                return true;
        return false;
    }

    QString docName;
    ScopedOverride<TQtPrinter> real;
    ScopedMessageRecorder boxes;
    QPushButton button;
};

const std::vector<ReportLine> Card = WoodReportLines({64, "28", "Recurve", "45-50", "11/32"});

// Each state, set up on the service, then Print of a card: the error it ends in (empty: none), and
// whether the archer hears it before the page is made.
TEST_F(PrintServiceStateTest, PrintSaysWhatTheServiceAnswered) {
    const auto run = [](const QStringList& command) {
        return [command] { return PrivateCups::Check(PrivateCups::Run(command[0], command.mid(1))); };
    };
    struct Case {
        const char* State;
        std::function<QString()> SetUp;
        QString Error;
        bool AtBegin;
    };
    const auto two = [](bool withDefault) {
        return [withDefault] { return PrivateCups::Reset({"Counter", "Shed"}, withDefault); };
    };
    const Case cases[] = {
        {"accepting", two(true), {}, false},
        {"refusing", run({"cupsreject", "Counter"}),
         "The printer \"Counter\" refused the print job: Destination \"Counter\" is not accepting jobs",
         false},
        {"refusing with a reason", run({"cupsreject", "-r", "Out of toner", "Counter"}),
         "The printer \"Counter\" refused the print job: Destination \"Counter\" is not accepting jobs (Out "
         "of toner)",
         false},
        {"no default", two(false),
         "Printers are installed, but none is the default: choose a default printer in the printer settings "
         "(or lpadmin -d NAME)",
         true},
        {"no printer", [] { return PrivateCups::Reset({}, false); },
         "No printer is installed: add a printer (for example a CUPS-PDF queue) and make it the default",
         true},
        {"no service",
         [] {
             cupsSetServer(cups->NoService().toLocal8Bit().constData());
             return QString();
         },
         "The print service (CUPS) is not running: start it, then print again", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.State);
        ASSERT_EQ(c.SetUp(), "");
        const bool counterThere =
            QString(c.State).startsWith("accepting") || QString(c.State).startsWith("refusing");
        const size_t jobsBefore = counterThere ? PrivateCups::Jobs("Counter", true).size() : 0;
        if (c.Error.isEmpty()) {
            EXPECT_NO_THROW(PrintReport(&button, Card));
            EXPECT_TRUE(HasJob("Counter", true)) << "no job titled " << docName.toStdString();
        } else {
            try {
                PrintReport(&button, Card);
                ADD_FAILURE() << "Print succeeded";
            } catch (const EPrinter& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), c.Error);
            }
            if (counterThere) {
                EXPECT_EQ(PrivateCups::Jobs("Counter", true).size(), jobsBefore) << "a refused job exists";
            }
            // Known before the page is made: the job is refused at its start.
            if (c.AtBegin) {
                EXPECT_THROW(Printer().BeginDoc(), EPrinter);
            }
        }
        EXPECT_EQ(button.text(), "&Print");
        EXPECT_FALSE(Printer().Printing());
        EXPECT_TRUE(boxes->Records.empty()) << boxes->Records.front().text.toStdString();
        EXPECT_EQ(TemporaryFiles(), QStringList()) << "the job's PDF was left behind";
    }
    cupsSetServer(cups->Socket().toLocal8Bit().constData());
}

// A paused printer takes the card but keeps it: Print succeeds and says so in an information box.
TEST_F(PrintServiceStateTest, APausedPrinterKeepsTheCardAndPrintSaysSo) {
    ASSERT_EQ(PrivateCups::Reset({"Counter"}, true), "");
    ASSERT_EQ(PrivateCups::Check(PrivateCups::Run("cupsdisable", {"-r", "Paper jam", "Counter"})), "");
    EXPECT_NO_THROW(PrintReport(&button, Card));
    EXPECT_EQ(button.text(), "&Print");
    ASSERT_EQ(boxes->Records.size(), 1u);
    EXPECT_EQ(boxes->Records[0].call, RecordingMessageSink::Call::MessageBox);
    EXPECT_EQ(boxes->Records[0].text, Paused.arg(" (Paper jam)"));
    EXPECT_EQ(boxes->Records[0].caption, "QUILLMAR32");
    EXPECT_EQ(boxes->Records[0].flags, MB_OK | MB_ICONINFORMATION);
    // The card is there, waiting; cancelled, it is gone.
    EXPECT_TRUE(HasJob("Counter", false));
    EXPECT_EQ(PrivateCups::Check(PrivateCups::Run("cancel", {"-a", "Counter"})), "");
    EXPECT_FALSE(HasJob("Counter", false));
}

// The help viewer's Print says the same of a topic, in the same box.
TEST_F(PrintServiceStateTest, APausedPrinterKeepsAHelpTopicAndPrintSaysSo) {
    ASSERT_EQ(PrivateCups::Reset({"Counter"}, true), "");
    ASSERT_EQ(PrivateCups::Check(PrivateCups::Run("cupsdisable", {"Counter"})), "");
    TemporaryCurrentDirectory folder("quillmar-help");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMAR_HELP_SOURCE), QStringLiteral("QUILLMAR.HLP")));
    HelpBrowser& viewer = RealHelpViewer();
    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("QUILLMAR.HLP"), HELP_CONTEXT, 2));
    viewer.PrintTopic();
    viewer.Release();
    ASSERT_EQ(boxes->Records.size(), 1u);
    EXPECT_EQ(boxes->Records[0].text, Paused.arg(""));
    EXPECT_EQ(boxes->Records[0].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(HasJob("Counter", false));
    EXPECT_EQ(PrivateCups::Check(PrivateCups::Run("cancel", {"-a", "Counter"})), "");
    EXPECT_FALSE(HasJob("Counter", false));
}

} // namespace
