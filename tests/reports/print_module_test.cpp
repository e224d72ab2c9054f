// The application's printer loads the real printer, a library of its own, with its first use: nothing
// of Qt's printing support or libcups is in the process before, and a library that cannot be loaded
// is a printing error that says so, never a crash. This test does not link the library: it meets it
// only as the program does. It runs with no print service where the client looks for one.

#include "platform/printer.h"
#include "reports/report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Which of `names` are part of a file mapped into this process.
QStringList Mapped(const QStringList& names) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    const QString text = QString::fromLocal8Bit(maps.readAll());
    QStringList found;
    for (const QString& name : names)
        if (text.contains(name))
            found << name;
    return found;
}

const QStringList PrintingStack = {QStringLiteral("/print/libquillmar-print.so"),
                                   QStringLiteral("libQt6PrintSupport.so"), QStringLiteral("libcups.so")};

const QString CannotLoad =
    QStringLiteral("The printing module could not be loaded, so nothing can be printed: ");

TEST(PrintModule, TheProgramsPrinterLoadsItFromBesideTheProgramWithItsFirstUse) {
    ASSERT_EQ(Mapped(PrintingStack), QStringList()) << "the printing stack is there before any printing";
    EXPECT_FALSE(Printer().Printing());
    EXPECT_EQ(Mapped(PrintingStack), QStringList()) << "asking whether a job is open loaded it";

    // The print service's own answer can come only from the loaded printer.
    try {
        Printer().BeginDoc();
        FAIL() << "a job opened with no print service";
    } catch (const EPrinter& e) {
        EXPECT_STREQ(e.what(), "The print service (CUPS) is not running: start it, then print again");
    }
    EXPECT_EQ(Mapped(PrintingStack), PrintingStack);
    EXPECT_TRUE(Mapped({QCoreApplication::applicationDirPath() + PrintingStack[0]}).size() == 1)
        << "not the library beside the program";
    EXPECT_FALSE(Printer().Printing());
}

// Each operation but Abort and Printing raises the loader's words for the library that is there,
// or for the place tried last when none is.
TEST(PrintModule, AModuleThatCannotBeLoadedIsAPrintingError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString garbage = dir.filePath(QStringLiteral("libquillmar-print.so"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
    }
    const QString missing = dir.filePath(QStringLiteral("missing/libquillmar-print"));
    // A library of ours without the printer in it: the sound module beside the program.
    const QString sound =
        QCoreApplication::applicationDirPath() + QStringLiteral("/sound/libquillmar-sound.so");
    ASSERT_TRUE(QFile::exists(sound));

    struct Case {
        const char* what;
        QStringList places;
        QString named;  // the file the error must name
        QString reason; // and part of the loader's words
    };
    for (const Case& c : {
             Case{"missing", {missing}, missing, "No such file or directory"},
             Case{"missing, nor on the library search path",
                  {missing, QStringLiteral("quillmar-print-nowhere")},
                  dir.filePath(QStringLiteral("missing")),
                  "nor is it in"},
             Case{"not a library, before a missing one", {garbage, missing}, garbage, ""},
             Case{"missing, before a library without the printer",
                  {missing, sound},
                  sound,
                  "QuillmarNewPrinter"},
         }) {
        SCOPED_TRACE(c.what);
        TLoadingPrinter printer(c.places);
        const std::vector<std::pair<const char*, std::function<void()>>> operations = {
            {"BeginDoc", [&] { printer.BeginDoc(); }},
            {"TextOut", [&] { printer.Canvas().TextOut(10, 10, QStringLiteral("a line")); }},
            {"NewPage", [&] { printer.NewPage(); }},
            {"EndDoc", [&] { printer.EndDoc(); }},
            {"PageHeight", [&] { printer.PageHeight(); }},
        };
        for (const auto& [name, operation] : operations) {
            try {
                operation();
                ADD_FAILURE() << name << " did not raise";
            } catch (const EPrinter& e) {
                const QString text = QString::fromStdString(e.what());
                EXPECT_TRUE(text.startsWith(CannotLoad)) << name << ": " << e.what();
                EXPECT_TRUE(text.contains(c.named)) << name << ": " << e.what();
                EXPECT_TRUE(text.contains(c.reason)) << name << ": " << e.what();
            }
        }
        EXPECT_NO_THROW(printer.Abort());
        EXPECT_FALSE(printer.Printing());
    }
}

// The user's Print meets it as any other refusal: the error is raised for the error report and the
// button is ready for the next try.
TEST(PrintModule, PrintWithoutTheModuleReportsItAndRestoresTheButton) {
    const QString missing = QStringLiteral("/nonexistent/quillmar/print/libquillmar-print");
    ScopedOverride<TLoadingPrinter> printer(QStringList{missing});
    QPushButton button(PrintCaption());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            PrintReport(&button, WoodReportLines({64, "28", "Recurve", "45-50", "11/32"}));
            ADD_FAILURE() << "printed without the printing module";
        } catch (const EPrinter& e) {
            EXPECT_TRUE(
                QString::fromStdString(e.what()).startsWith(CannotLoad + "Cannot load library " + missing))
                << e.what();
        }
        EXPECT_EQ(button.text(), PrintCaption());
        EXPECT_FALSE(Printer().Printing());
    }
}

} // namespace
