#include "platform/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Runs the test in a folder of its own and goes back after.
class HelpFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override {
        QDir::setCurrent(previous_);
        RealHelpViewer().Release();
    }
    void Write(const QString& name, const QByteArray& text) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder_;
    QString previous_;
};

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
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("FOLDER.HLP")));
    ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("FOLDER.HLP"), HELP_CONTEXT, 2));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("was not found")));

    // An unknown command is refused and opens nothing new.
    EXPECT_FALSE(viewer.ShowHelp(QStringLiteral("NOWHERE.HLP"), 0x0105, 0));
}

TEST_F(HelpFolder, FileIsLookedForInTheCurrentFolderFirstThenBesideTheProgram) {
    const QString name = QStringLiteral("HELPTEST%1.HLP").arg(QCoreApplication::applicationPid());
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    EXPECT_TRUE(FindHelpFile(name).isEmpty());

    QFile besideFile(beside);
    ASSERT_TRUE(besideFile.open(QIODevice::WriteOnly));
    besideFile.close();
    EXPECT_EQ(FindHelpFile(name), QFileInfo(beside).absoluteFilePath());

    Write(name, "<p>here</p>");
    EXPECT_EQ(FindHelpFile(name), QFileInfo(folder_.filePath(name)).absoluteFilePath());
    QFile::remove(beside);
}

} // namespace
