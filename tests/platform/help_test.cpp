#include "help_folder.h"
#include "recorders.h"
#include "platform/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// A help file whose topics lie far apart, so that opening at a topic must scroll.
QByteArray LongHelpFile() {
    QByteArray html = "<html><body><h1><a name=\"contents\"></a>Contents</h1>";
    for (int topic = 2; topic <= 3; ++topic) {
        for (int i = 0; i < 80; ++i)
            html += "<p>filler line</p>";
        html += "<h2><a name=\"context" + QByteArray::number(topic) + "\"></a>Topic " +
                QByteArray::number(topic) + "</h2>";
    }
    for (int i = 0; i < 80; ++i)
        html += "<p>filler line</p>";
    return html + "</body></html>";
}

TEST(HelpRequests, CarryTheHelpFileCommandAndData) {
    ScopedHelpRecorder help;
    Application->HelpFile = QStringLiteral("QUILLMAR.HLP");
    EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    Application->HelpFile = QStringLiteral("OTHER.HLP");
    EXPECT_TRUE(Application->HelpContext(2));
    Application->HelpFile = QStringLiteral("QUILLMAR.HLP");

    ASSERT_EQ(help->Requests.size(), 2u);
    EXPECT_EQ(help->Requests[0].file, QStringLiteral("QUILLMAR.HLP"));
    EXPECT_EQ(help->Requests[0].command, HELP_CONTENTS);
    EXPECT_EQ(help->Requests[0].data, 0);
    EXPECT_EQ(help->Requests[1].file, QStringLiteral("OTHER.HLP"));
    EXPECT_EQ(help->Requests[1].command, HELP_CONTEXT);
    EXPECT_EQ(help->Requests[1].data, 2);
}

TEST_F(HelpFolder, ViewerOpensTheFileAtContentsOrAtAContextTopic) {
    Write(QStringLiteral("TOPICS.HLP"), LongHelpFile());
    HelpBrowser& viewer = RealHelpViewer();

    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("TOPICS.HLP"), HELP_CONTEXT, 3));
    ASSERT_NE(viewer.Window(), nullptr);
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("Topic 3")));
    const int atTopic3 = viewer.Browser()->verticalScrollBar()->value();

    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("TOPICS.HLP"), HELP_CONTEXT, 2));
    const int atTopic2 = viewer.Browser()->verticalScrollBar()->value();
    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("TOPICS.HLP"), HELP_CONTENTS, 0));
    const int atContents = viewer.Browser()->verticalScrollBar()->value();

    EXPECT_LT(atContents, atTopic2);
    EXPECT_GT(atTopic3, atTopic2);
}

TEST_F(HelpFolder, MissingOrUnreadableFileIsSaidInTheViewer) {
    HelpBrowser& viewer = RealHelpViewer();
    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("NOWHERE.HLP"), HELP_CONTENTS, 0));
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("NOWHERE.HLP")));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("was not found")));

    // A folder by the help file's name cannot be read as one.
    ASSERT_TRUE(QDir(Path()).mkdir(QStringLiteral("FOLDER.HLP")));
    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("FOLDER.HLP"), HELP_CONTEXT, 2));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("was not found")));

    // An unknown command is refused and opens nothing new.
    EXPECT_FALSE(viewer.ShowHelp(QStringLiteral("NOWHERE.HLP"), 0x0105, 0));
}

TEST_F(HelpFolder, FileIsLookedForInTheCurrentFolderFirstThenBesideTheProgram) {
    const QString name = QStringLiteral("HELPTEST%1.HLP").arg(QCoreApplication::applicationPid());
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // As the program sets them; in the build tree the shipped folder is the program's own.
    SetSearchFolders(ProgramDataFolders());
    EXPECT_TRUE(FindHelpFile(name).isEmpty());

    QFile besideFile(beside);
    ASSERT_TRUE(besideFile.open(QIODevice::WriteOnly));
    besideFile.close();
    EXPECT_EQ(FindHelpFile(name), QFileInfo(beside).absoluteFilePath());

    Write(name, "<p>here</p>");
    EXPECT_EQ(FindHelpFile(name), QFileInfo(Path(name)).absoluteFilePath());
    QFile::remove(beside);
}

// As the program sets them: the archer's own folder, then the shipped one.
TEST_F(HelpFolder, FileIsLookedForInTheFoldersSetAfterTheCurrentFolderInTheirOrder) {
    const QString name = QStringLiteral("QUILLMAR.HLP");
    ASSERT_TRUE(QDir(Path()).mkpath(QStringLiteral("user")) &&
                QDir(Path()).mkpath(QStringLiteral("shipped")));
    SetSearchFolders({Path(QStringLiteral("user")).toStdString(), Path(QStringLiteral("shipped")).toStdString()});
    EXPECT_TRUE(FindHelpFile(name).isEmpty());
    // Where none holds it, the viewer says so and names every folder it looked in.
    HelpBrowser& viewer = RealHelpViewer();
    ASSERT_TRUE(viewer.ShowHelp(name, HELP_CONTENTS, 0));
    const QString page = viewer.Browser()->toPlainText();
    EXPECT_TRUE(page.contains(QStringLiteral("Help is not available"))) << page.toStdString();
    for (const QString& folder : {QDir::currentPath(), Path(QStringLiteral("user")), Path(QStringLiteral("shipped"))})
        EXPECT_TRUE(page.contains(folder)) << folder.toStdString() << "\n" << page.toStdString();
    viewer.Release();
    Write(QStringLiteral("shipped/") + name, "<p>shipped</p>");
    EXPECT_EQ(FindHelpFile(name), QFileInfo(Path(QStringLiteral("shipped/") + name)).absoluteFilePath());
    Write(QStringLiteral("user/") + name, "<p>user</p>");
    EXPECT_EQ(FindHelpFile(name), QFileInfo(Path(QStringLiteral("user/") + name)).absoluteFilePath());
    Write(name, "<p>here</p>");
    EXPECT_EQ(FindHelpFile(name), QFileInfo(Path(name)).absoluteFilePath());
}

// Each language opens its own help file, found by the same rule as the English one; where no folder
// holds it, the English file.
TEST_F(HelpFolder, LanguageOpensItsOwnHelpFileWhereAnyFolderHoldsItElseTheEnglishOne) {
    ASSERT_TRUE(QDir(Path()).mkpath(QStringLiteral("user")) &&
                QDir(Path()).mkpath(QStringLiteral("shipped")));
    SetSearchFolders({Path(QStringLiteral("user")).toStdString(), Path(QStringLiteral("shipped")).toStdString()});
    const QString english = QStringLiteral("QUILLMAR.HLP");
    Write(QStringLiteral("shipped/") + english, "<p>English</p>");
    Write(QStringLiteral("shipped/QUILLMAR_fr.HLP"), "<p>Fran\xc3\xa7" "ais</p>");
    Write(QStringLiteral("user/QUILLMAR_de.HLP"), "<p>Deutsch</p>");
    struct Case {
        const char* language;
        const char* opened;
    };
    const Case cases[] = {
        {"fr", "QUILLMAR_fr.HLP"}, // in the shipped folder
        {"de", "QUILLMAR_de.HLP"}, // in the archer's own folder only
        {"en", "QUILLMAR.HLP"},
        {"", "QUILLMAR.HLP"},
        {"it", "QUILLMAR.HLP"}, // no such file: English
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageHelpFile(english, QString::fromLatin1(c.language)), QString::fromLatin1(c.opened))
            << c.language;

    // A translated file in no folder falls back to English, and the viewer then shows the English text.
    QFile::remove(Path(QStringLiteral("shipped/QUILLMAR_fr.HLP")));
    const QString opened = LanguageHelpFile(english, QStringLiteral("fr"));
    EXPECT_EQ(opened, english);
    HelpBrowser& viewer = RealHelpViewer();
    ASSERT_TRUE(viewer.ShowHelp(opened, HELP_CONTENTS, 0));
    EXPECT_EQ(viewer.Browser()->toPlainText().trimmed(), QStringLiteral("English"));
    // A translated file in the current folder comes first, as every data file does.
    Write(QStringLiteral("QUILLMAR_fr.HLP"), "<p>ici</p>");
    EXPECT_EQ(LanguageHelpFile(english, QStringLiteral("fr")), QStringLiteral("QUILLMAR_fr.HLP"));
    EXPECT_EQ(FindHelpFile(QStringLiteral("QUILLMAR_fr.HLP")), QFileInfo(Path(QStringLiteral("QUILLMAR_fr.HLP"))).absoluteFilePath());
}

} // namespace
