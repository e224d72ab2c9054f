// The help viewer as a reader uses it: topics, going back and forth, find, search, print, links that
// lead elsewhere, its place on the screen and the keyboard. Every test writes its own small help file.

#include "help_folder.h"
#include "recorders.h"
#include "platform/application.h"
#include "platform/printer.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// Failures name the texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// Lets gtest print a failing rectangle as x,y wxh. For example, QRect(308, 40, 600, 620) shows as
// 308,40 600x620, so a wrong HelpViewerPlace result can be read against its row.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

// Every Viewer test writes and opens this name. The link "VIEWER.HLP#detail" in SmallHelpFile only
// counts as a link into the help file while the two names match.
const QString HelpName = QStringLiteral("VIEWER.HLP");

// Four topics: the contents with its links, a topic with a subtopic, and a long last topic, so that
// every topic can be scrolled to the top of the view and the last one prints on two pages.
QByteArray SmallHelpFile() {
    // The anchors contents, context2, detail and context3 are what HELP_CONTENTS and HELP_CONTEXT
    // 2 and 3 reach. Only the first two links stay inside the page. The rest each lead outside the
    // help file and are the hrefs the link test clicks.
    QByteArray html = "<html><head><title>Viewer test</title></head><body>"
                      "<h1><a name=\"contents\"></a>Contents</h1>"
                      "<p>Start here.</p>"
                      "<p><a href=\"#context2\">Second topic</a></p>"
                      "<p><a href=\"#context3\">Third topic</a></p>"
                      "<p><a href=\"file:///etc/passwd\">passwords</a></p>"
                      "<p><a href=\"SECRET.TXT\">secret</a></p>"
                      "<p><a href=\"VIEWER.HLP#detail\">detail by the file's name</a></p>"
                      "<p><a href=\"mailto:someone@example.org\">mail</a></p>"
                      "<p><a href=\"https://example.org/arrows\">maker</a></p>"
                      "<h1><a name=\"context2\"></a>Second topic</h1>"
                      "<p>Alpha line about fletching.</p>"
                      "<h2><a name=\"detail\"></a>Second detail</h2>"
                      "<p>Fletching and nocks in detail.</p>"
                      "<h1><a name=\"context3\"></a>Third topic</h1>"
                      "<p>Bravo line about spine.</p>";
    // Sixty filler paragraphs make the third topic taller than the view, so its heading can be
    // scrolled to the top. They also make it print on two pages, where the shorter topics take
    // one.
    for (int i = 1; i <= 60; ++i)
        html += "<p>Third filler " + QByteArray::number(i) + "</p>";
    return html + "</body></html>";
}

// The folder holds the small help file.
class Viewer : public HelpFolder {
protected:
    void SetUp() override {
        // The base fixture runs first so that the folder Write puts the help file into is ready.
        HelpFolder::SetUp();
        Write(HelpName, SmallHelpFile());
    }
    // Shows the viewer for a command and data and waits until its window is exposed. Scroll
    // values, cursor rectangles and mouse clicks made after it then see a laid-out window. It
    // hands back whatever RealHelpViewer returns, so tests can call it again mid-test to mimic a
    // new request from a program window.
    HelpBrowser& Open(int command, int data) {
        HelpBrowser& viewer = RealHelpViewer();
        EXPECT_TRUE(viewer.ShowHelp(HelpName, command, data));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.Window()));
        return viewer;
    }
    // Looks a widget up by object name among the viewer window's children. A missing name is
    // recorded as a non-fatal failure that names it, and nullptr comes back.
    template <class T = QWidget> T* Part(const char* name) {
        T* part = RealHelpViewer().Window()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to the focused widget only when that widget belongs to the viewer's window.
        // Otherwise it goes to the window itself, so shortcuts reach the viewer even while another
        // window, such as an asker, holds the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == RealHelpViewer().Window() ? focus
                                                                              : RealHelpViewer().Window(),
                        static_cast<Qt::Key>(key), modifiers);
    }
    // The first line at the top of the view.
    QString TopLine() {
        // The point (4, 4) lies just inside the viewport's top-left corner, so the block under it
        // is the line shown at the top. It is trimmed so that a heading compares equal to its bare
        // text.
        return RealHelpViewer().Browser()->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
    }
    // Clicks the link to href with the mouse, as a reader would.
    void ClickLink(const QString& href) {
        QTextBrowser* browser = RealHelpViewer().Browser();
        // Takes the first fragment, in document order, whose anchor href equals href exactly.
        // "#context2" therefore never matches the fuller "VIEWER.HLP#detail".
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (fragment.fragment().charFormat().anchorHref() == href) {
                    QTextCursor cursor(browser->document());
                    // One character past the fragment's start puts the cursor inside the link
                    // text. The centre of its caret rectangle then falls on the link rather than
                    // on its left edge.
                    cursor.setPosition(fragment.fragment().position() + 1);
                    const QRect caret = browser->cursorRect(cursor);
                    // A click outside the viewport would land nowhere, so the link has to be on
                    // screen in the state the caller left. The ASSERT and FAIL in this helper only
                    // return from it, and the test goes on.
                    ASSERT_TRUE(browser->viewport()->rect().contains(caret.center())) << href.toStdString();
                    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, caret.center());
                    return;
                }
        FAIL() << "no link to " << href.toStdString();
    }
};

TEST_F(Viewer, OpensAtContentsAndAtEachContextWithTheTopicAtTheTop) {
    struct Row {
        const char* What;
        int Command, Data;
        QString Topic;
    };
    // Context 9 names no anchor in SmallHelpFile, so that request is expected to show the top of
    // the file, the contents.
    const Row rows[] = {
        {.What = "contents", .Command = HELP_CONTENTS, .Data = 0, .Topic = QStringLiteral("Contents")},
        {.What = "context 2", .Command = HELP_CONTEXT, .Data = 2, .Topic = QStringLiteral("Second topic")},
        {.What = "context 3", .Command = HELP_CONTEXT, .Data = 3, .Topic = QStringLiteral("Third topic")},
        {.What = "a context the file lacks opens its top",
         .Command = HELP_CONTEXT,
         .Data = 9,
         .Topic = QStringLiteral("Contents")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        // Each row reopens the same viewer, so a row also checks that a later request moves the
        // view after an earlier one.
        HelpBrowser& viewer = Open(row.Command, row.Data);
        EXPECT_TRUE(viewer.Window()->isVisible());
        // The title shows which topic is current, and TopLine shows that the topic was scrolled to
        // the top of the view.
        EXPECT_EQ(viewer.TopicTitle(), row.Topic);
        EXPECT_EQ(TopLine(), row.Topic);
    }
}

TEST_F(Viewer, BackAndForwardRetraceTheReadersSteps) {
    Write(QStringLiteral("SECRET.TXT"), "not for the viewer");
    HelpBrowser& viewer = Open(HELP_CONTENTS, 0);
    QScrollBar* scroll = viewer.Browser()->verticalScrollBar();
    // Set by the sixth step and checked by the seventh, through the test at the loop's end that
    // picks its row by name.
    QString readerWasAt;
    struct Step {
        const char* What;
        std::function<void()> Do;
        QString Topic;
        bool CanGoBack, CanGoForward;
    };
    // The steps run in order, and each starts from the history the one before left. For example,
    // after the first click the history is Contents then Second topic, with only Back enabled.
    // Back then reaches Contents with only Forward enabled.
    const Step steps[] = {
        {"the link to context 2 followed", [&] { ClickLink(QStringLiteral("#context2")); },
         QStringLiteral("Second topic"), true, false},
        {"the Back button", [&] { QTest::mouseClick(Part<QToolButton>("HelpBack"), Qt::LeftButton); },
         QStringLiteral("Contents"), false, true},
        {"Alt+Right", [&] { Key(Qt::Key_Right, Qt::AltModifier); }, QStringLiteral("Second topic"), true,
         false},
        {"a link to a subtopic by the file's own name",
         [&] {
             // Going back to the contents first brings the detail link into view for ClickLink.
             // Following it from there drops the forward step, which is why Forward is expected
             // off afterwards.
             Key(Qt::Key_Left, Qt::AltModifier);
             ClickLink(QStringLiteral("VIEWER.HLP#detail"));
         },
         QStringLiteral("Second detail"), true, false},
        {"Alt+Left", [&] { Key(Qt::Key_Left, Qt::AltModifier); }, QStringLiteral("Contents"), false, true},
        {"the reader scrolls a little, then a window asks for context 3",
         [&] {
             // Scrolling 40 pixels away from the top means Back must bring back the exact place
             // the reader was, not only the topic's anchor. readerWasAt records that place.
             scroll->setValue(scroll->value() + 40);
             readerWasAt = TopLine();
             Open(HELP_CONTEXT, 3);
         },
         QStringLiteral("Third topic"), true, false},
        {"Back returns to where the reader was", [&] { viewer.Back(); }, QStringLiteral("Contents"), false,
         true},
        {"Enter on the focused Forward button",
         [&] {
             // TabFocusReason gives the button focus as the Tab key would. Return then acts on the
             // focused button.
             Part("HelpForward")->setFocus(Qt::TabFocusReason);
             Key(Qt::Key_Return);
         },
         QStringLiteral("Third topic"), true, false},
        {"the keypad's Enter on the focused Back button",
         [&] {
             Part("HelpBack")->setFocus(Qt::TabFocusReason);
             // A keypad's Enter arrives as Key_Enter with KeypadModifier, unlike the main Return
             // key.
             Key(Qt::Key_Enter, Qt::KeypadModifier);
         },
         QStringLiteral("Contents"), false, true},
        {"and on the focused Forward button",
         [&] {
             Part("HelpForward")->setFocus(Qt::TabFocusReason);
             Key(Qt::Key_Enter, Qt::KeypadModifier);
         },
         QStringLiteral("Third topic"), true, false},
        {"F1 goes to the contents", [&] { Key(Qt::Key_F1); }, QStringLiteral("Contents"), true, false},
        // The help text's history: going again to the address in view adds no step.
        {"the reader scrolls away from the contents, then F1 again",
         [&] {
             scroll->setValue(scroll->value() + 40);
             // The page is already at the contents address, so this F1 adds no history step. The
             // single Alt+Left that follows goes straight back to the third topic.
             Key(Qt::Key_F1);
         },
         QStringLiteral("Contents"), true, false},
        {"Alt+Left goes back to the place before", [&] { Key(Qt::Key_Left, Qt::AltModifier); },
         QStringLiteral("Third topic"), true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do();
        EXPECT_EQ(viewer.TopicTitle(), step.Topic);
        EXPECT_EQ(Part<QToolButton>("HelpBack")->isEnabled(), step.CanGoBack);
        EXPECT_EQ(Part<QToolButton>("HelpForward")->isEnabled(), step.CanGoForward);
        // The check is tied to this row's What text. If the text is renamed, the comparison of
        // readerWasAt silently stops running.
        if (std::string(step.What).starts_with("Back returns")) {
            EXPECT_NE(readerWasAt, QStringLiteral("Contents"));
            EXPECT_EQ(TopLine(), readerWasAt);
        }
    }
}

// The reader came to the viewer from a window of the program: the first Back has nowhere in the file
// to go, not even its top.
TEST_F(Viewer, TheFirstPlaceShownHasNoBack) {
    HelpBrowser& viewer = Open(HELP_CONTEXT, 3);
    EXPECT_FALSE(Part<QToolButton>("HelpBack")->isEnabled());
    // With no earlier place in the history, Alt+Left has to leave both the topic and its scroll
    // position as they were.
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Third topic"));
    EXPECT_EQ(TopLine(), QStringLiteral("Third topic"));
}

// The toolbar's focus ring shows from the moment the viewer is shown, as in the program's windows, not
// only after a key has moved the focus; Qt forgets that each time a window is shown.
TEST_F(Viewer, ShowsTheFocusFromTheMomentItIsShown) {
    for (int time = 0; time < 2; ++time) {
        HelpBrowser& viewer = Open(HELP_CONTENTS, 0);
        EXPECT_TRUE(viewer.Window()->testAttribute(Qt::WA_KeyboardFocusChange)) << "opening " << time;
        // Hiding and clearing the attribute by hand mimics what Qt does between showings. The
        // second opening must therefore set it again itself.
        viewer.Window()->hide();
        viewer.Window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    }
}

// The help text has a caret while a screen reader listens, from whenever it starts, so that the arrows
// read it line by line; without one they scroll.
TEST_F(Viewer, TheTextHasACaretWhileAScreenReaderListens) {
    HelpBrowser& viewer = Open(HELP_CONTENTS, 0);
    // The caret is judged by TextSelectableByKeyboard, the flag that makes arrow keys move a
    // cursor through the text rather than scroll it.
    const auto caret = [&] {
        return viewer.Browser()->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
    };
    EXPECT_FALSE(caret());
    // The reader is switched on while the viewer is already open, so the viewer must react to the
    // change, not only check it when it opens.
    QAccessible::setActive(true);
    EXPECT_TRUE(caret()) << "a reader started while the viewer is open";
    Open(HELP_CONTEXT, 3);
    EXPECT_TRUE(caret()) << "and the next topic asked for";
    QAccessible::setActive(false);
    EXPECT_FALSE(caret());
}

TEST_F(Viewer, FindHighlightsTheMatchesOfTheTopicInViewAndStepsThroughThem) {
    Open(HELP_CONTEXT, 2);
    // Ctrl+F is expected to open the find bar with the focus in its text field, which the next
    // assertion requires.
    Key(Qt::Key_F, Qt::ControlModifier);
    auto* text = Part<QLineEdit>("HelpFindText");
    ASSERT_TRUE(text->hasFocus());
    struct Row {
        const char* What;
        QString Text;
        std::function<void()> Then;
        int Matches;
        QString Status;
    };
    // Matches are counted in the topic in view together with its subtopic, ignoring case. For
    // "in", "line" and "fletching" in the topic and "Fletching" and "in" in the subtopic give 4.
    // "bravo" lies only in the third topic, so it gives 0.
    const Row rows[] = {
        {"a word of the topic and of its subtopic", QStringLiteral("fletching"), [] {}, 2,
         QStringLiteral("1 of 2 in this topic")},
        {"Enter finds the next", QStringLiteral("fletching"), [&] { Key(Qt::Key_Return); }, 2,
         QStringLiteral("2 of 2 in this topic")},
        {"F3 wraps round to the first", QStringLiteral("fletching"),
         [&] {
             // Typing puts the search on match 1, Return moves it to 2, and F3 wraps back to 1.
             Key(Qt::Key_Return);
             Key(Qt::Key_F3);
         },
         2, QStringLiteral("1 of 2 in this topic")},
        {"Shift+F3 and the Previous button go back", QStringLiteral("fletching"),
         [&] {
             // From match 1, Shift+F3 wraps to 2 and Previous steps back to 1, so the status ends
             // where it began.
             Key(Qt::Key_F3, Qt::ShiftModifier);
             QTest::mouseClick(Part<QToolButton>("HelpFindPrevious"), Qt::LeftButton);
         },
         2, QStringLiteral("1 of 2 in this topic")},
        {"Shift+Enter goes back, round to the last", QStringLiteral("in"),
         [&] { Key(Qt::Key_Return, Qt::ShiftModifier); }, 4, QStringLiteral("4 of 4 in this topic")},
        {"a word of another topic only", QStringLiteral("bravo"), [] {}, 0,
         QStringLiteral("Not found in this topic")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        text->setFocus();
        // The field is cleared and retyped for every row, so each row's keys start again from the
        // first match.
        text->clear();
        QTest::keyClicks(text, row.Text);
        row.Then();
        EXPECT_EQ(RealHelpViewer().Browser()->extraSelections().size(), row.Matches);
        EXPECT_EQ(Part<QLabel>("HelpFindStatus")->text(), row.Status);
        // Each row's text is lowercase, so lowering the marked text checks that every highlight
        // covers exactly one case-insensitive match.
        for (const auto& mark : RealHelpViewer().Browser()->extraSelections())
            EXPECT_EQ(mark.cursor.selectedText().toLower(), row.Text);
    }
    // Escape must both hide the bar and remove every highlight it left in the text.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Part("HelpFindBar")->isHidden());
    EXPECT_TRUE(RealHelpViewer().Browser()->extraSelections().isEmpty());
}

TEST_F(Viewer, SearchAllTopicsListsTheTopicsThatHoldTheTextAndGoesToTheOneChosen) {
    struct Row {
        const char* What;
        QString Text;
        QStringList Topics;
        QString Status;
    };
    // A subtopic is listed with its parent's title after a dash. "third topic" also finds the
    // contents, through the words of its link to that topic.
    const Row rows[] = {
        {"a topic and its subtopic",
         QStringLiteral("fletching"),
         {QStringLiteral("Second topic"), QStringLiteral("Second detail — Second topic")},
         QStringLiteral("Found in 2 topics")},
        {"a heading's own words",
         QStringLiteral("third topic"),
         {QStringLiteral("Contents"), QStringLiteral("Third topic")},
         QStringLiteral("Found in 2 topics")},
        {"no topic", QStringLiteral("quiver"), {}, QStringLiteral("No topic contains this text")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        HelpBrowser& viewer = Open(HELP_CONTENTS, 0);
        Key(Qt::Key_F, Qt::ControlModifier);
        auto* text = Part<QLineEdit>("HelpFindText");
        text->clear();
        QTest::keyClicks(text, row.Text);
        // Alt+A runs the search across all topics for the text typed in the find field.
        Key(Qt::Key_A, Qt::AltModifier);
        auto* list = Part<QListWidget>("HelpTopics");
        QStringList topics;
        for (int i = 0; i < list->count(); ++i)
            topics << list->item(i)->text();
        EXPECT_EQ(topics, row.Topics);
        EXPECT_EQ(list->isVisible(), !row.Topics.isEmpty());
        EXPECT_EQ(Part<QLabel>("HelpFindStatus")->text(), row.Status);
        if (row.Topics.isEmpty())
            continue;
        // The list has the focus: Down and Enter choose the last topic listed.
        ASSERT_TRUE(list->hasFocus());
        // The list's current row starts on the first item, so count minus one presses of Down
        // reach the last.
        for (int i = 1; i < list->count(); ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        // The part before the dash is the topic's own title, the one the viewer should now be
        // showing.
        EXPECT_EQ(viewer.TopicTitle(), row.Topics.back().section(QStringLiteral(" — "), 0, 0));
        // Choosing a topic from the list is a history step, so Back returns to the contents the
        // search started from.
        viewer.Back();
        EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
    }
}

// A link to anything but the help file is not followed; a web page opens only if the reader agrees.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
    // QDesktopServices calls the handler by method name through Qt's meta-object system. The
    // method therefore has to be Q_INVOKABLE, and the moc include at the end of the file is
    // needed.
    Q_INVOKABLE void Open(const QUrl& url) { Opened << url; }
};

TEST_F(Viewer, LinksOutsideTheHelpFileAreNotFollowedAndTheWebOnlyWithConsent) {
    // A real file sits beside the help file under the link's name, so "not followed" cannot be
    // down to the file being absent.
    Write(QStringLiteral("SECRET.TXT"), "the secret text");
    UrlCatcher browser;
    // Web pages the viewer agrees to open reach this catcher instead of a real browser. It is
    // unregistered at the end, before the catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    struct Row {
        const char* What;
        QString Href;
        int Answer;
        bool Asked, Opened;
        QString Status;
    };
    const QString notFollowed = QStringLiteral("Not followed: this link leads outside the help file");
    const Row rows[] = {
        {.What = "a file elsewhere on the machine",
         .Href = QStringLiteral("file:///etc/passwd"),
         .Answer = IDYES,
         .Asked = false,
         .Opened = false,
         .Status = notFollowed},
        {.What = "a file beside the help file",
         .Href = QStringLiteral("SECRET.TXT"),
         .Answer = IDYES,
         .Asked = false,
         .Opened = false,
         .Status = notFollowed},
        {.What = "another scheme",
         .Href = QStringLiteral("mailto:someone@example.org"),
         .Answer = IDYES,
         .Asked = false,
         .Opened = false,
         .Status = notFollowed},
        {.What = "a web page the reader declines",
         .Href = QStringLiteral("https://example.org/arrows"),
         .Answer = IDNO,
         .Asked = true,
         .Opened = false,
         .Status = {}},
        {.What = "a web page the reader agrees to",
         .Href = QStringLiteral("https://example.org/arrows"),
         .Answer = IDYES,
         .Asked = true,
         .Opened = true,
         .Status = {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        HelpBrowser& viewer = Open(HELP_CONTENTS, 0);
        // The page text is captured before the click so the check after it can prove the click
        // changed nothing shown.
        const QString shown = viewer.Browser()->toPlainText();
        // A fresh recorder for each row means Records holds only the boxes this row's click
        // raised. YesNoAnswer is the reply the recorder gives to a Yes/No question.
        ScopedMessageRecorder boxes;
        boxes->YesNoAnswer = row.Answer;
        browser.Opened.clear();

        ClickLink(row.Href);

        // The same text, the same title and Back still disabled together show the link was not
        // followed, not even as a history step.
        EXPECT_EQ(viewer.Browser()->toPlainText(), shown);
        EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
        EXPECT_FALSE(Part<QToolButton>("HelpBack")->isEnabled());
        // startsWith allows the status to carry more after the fixed wording. The web rows expect
        // no status, and the next line expects the label hidden.
        EXPECT_TRUE(Part<QLabel>("HelpStatus")->text().startsWith(row.Status));
        EXPECT_EQ(Part<QLabel>("HelpStatus")->isVisible(), !row.Status.isEmpty());
        ASSERT_EQ(boxes->Records.size(), row.Asked ? 1u : 0u);
        if (row.Asked) {
            const auto& box = boxes->Records.front();
            EXPECT_EQ(box.call, RecordingMessageSink::Call::MessageBox);
            EXPECT_TRUE(box.text.contains(row.Href));
            // The question box must show the address it asks about and offer only Yes and No.
            EXPECT_EQ(box.flags, MB_YESNO | MB_ICONQUESTION);
        }
        EXPECT_EQ(browser.Opened, row.Opened ? QList<QUrl>{QUrl(row.Href)} : QList<QUrl>{});
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TEST_F(Viewer, PicturesLoadOnlyFromTheHelpFilesOwnFolder) {
    QTemporaryDir elsewhere;
    // The help file's own folder gets a subfolder, so one picture sits beside the help file and
    // one below it. A third is written to an unrelated temporary folder.
    ASSERT_TRUE(QDir(Path()).mkdir(QStringLiteral("pictures")));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const QString& path :
         {Path(QStringLiteral("inside.png")), Path(QStringLiteral("pictures/below.png")),
          elsewhere.filePath(QStringLiteral("outside.png"))})
        ASSERT_TRUE(picture.save(path));
    struct Row {
        const char* What;
        QString Source;
        bool Loads;
    };
    const Row rows[] = {
        {"beside the help file", QStringLiteral("inside.png"), true},
        {"beside it, by its whole address", QUrl::fromLocalFile(Path("inside.png")).toString(), true},
        {"in a folder below", QStringLiteral("pictures/below.png"), false},
        {"up and out",
         QStringLiteral("../") + QFileInfo(elsewhere.path()).fileName() + QStringLiteral("/outside.png"),
         false},
        {"elsewhere by its whole address", QUrl::fromLocalFile(elsewhere.filePath("outside.png")).toString(),
         false},
        {"elsewhere by its path", elsewhere.filePath("outside.png"), false},
    };
    QByteArray html = "<html><body><h1><a name=\"contents\"></a>Pictures</h1>";
    for (const Row& row : rows)
        html += "<p><img src=\"" + row.Source.toUtf8() + "\"></p>";
    Write(HelpName, html + "</body></html>");
    HelpBrowser& viewer = Open(HELP_CONTENTS, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        // The document's image resource for a source is what the text actually drew for that
        // picture.
        const QVariant resource =
            viewer.Browser()->document()->resource(QTextDocument::ImageResource, QUrl(row.Source));
        // The text keeps what it showed as a pixmap: the red picture, or a small sign for a picture it
        // did not load.
        const QImage image = resource.typeId() == QMetaType::QPixmap
                                 ? resource.value<QPixmap>().toImage()
                                 : QImage::fromData(resource.toByteArray());
        // A picture counts as loaded only when it is 4 by 4 pixels and red inside, like the one
        // saved. The sign shown for a refused picture fails one of these two checks.
        EXPECT_EQ(image.size() == picture.size() && image.pixelColor(1, 1) == QColor(Qt::red), row.Loads);
    }
}

TEST_F(Viewer, PrintsTheTopicInViewAndOnlyItsLines) {
    struct Row {
        const char* What;
        std::function<void()> Go;
        QStringList Lines; // the first lines printed, in order
        QString Last;
        int Pages;
    };
    // Lines holds the first lines in print order, and Last the topic's final line. Pages counts
    // the pages the topic takes: only the 60-filler third topic needs two.
    const Row rows[] = {
        {"the contents",
         [&] { Open(HELP_CONTENTS, 0); },
         {QStringLiteral("Contents"), QStringLiteral("Start here."), QStringLiteral("Second topic")},
         QStringLiteral("maker"),
         1},
        {"context 2 with its subtopic",
         [&] { Open(HELP_CONTEXT, 2); },
         {QStringLiteral("Second topic"), QStringLiteral("Alpha line about fletching."),
          QStringLiteral("Second detail")},
         QStringLiteral("Fletching and nocks in detail."),
         1},
        {"the subtopic alone",
         [&] {
             Open(HELP_CONTENTS, 0);
             // Following the subtopic link shows the subtopic on its own, so only its two lines
             // are expected on paper.
             ClickLink(QStringLiteral("VIEWER.HLP#detail"));
         },
         {QStringLiteral("Second detail"), QStringLiteral("Fletching and nocks in detail.")},
         QStringLiteral("Fletching and nocks in detail."),
         1},
        {"a long topic on two pages",
         [&] { Open(HELP_CONTEXT, 3); },
         {QStringLiteral("Third topic"), QStringLiteral("Bravo line about spine."),
          QStringLiteral("Third filler 1")},
         QStringLiteral("Third filler 60"),
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        ScopedRecordingPrinter printer;
        row.Go();
        // Printing is started with Ctrl+P, on whatever topic the row's Go left in view.
        Key(Qt::Key_P, Qt::ControlModifier);

        // One job, however many pages it takes, each page one part of the topic.
        EXPECT_EQ(printer->Begun, 1);
        EXPECT_EQ(printer->Ended, 1);
        EXPECT_EQ(printer->Aborted, 0);
        EXPECT_EQ(printer->Pages, row.Pages);
        EXPECT_EQ(printer->Documents.size(), static_cast<size_t>(row.Pages));
        const std::vector<TRecordingPrinter::Line> lines = printer->DocumentLines();
        ASSERT_GE(lines.size(), static_cast<size_t>(row.Lines.size()));
        for (int i = 0; i < row.Lines.size(); ++i) {
            EXPECT_EQ(lines[i].Text, row.Lines[i]);
            EXPECT_EQ(lines[i].Page, 1);
        }
        EXPECT_EQ(lines.back().Text, row.Last);
        EXPECT_EQ(lines.back().Page, row.Pages);
        // The heading in a larger type than its text; every line whole on its page, below the one
        // before it on the same page, and a new page starting again at the top.
        EXPECT_GT(lines[0].Size, lines[1].Size);
        for (size_t i = 1; i < lines.size(); ++i) {
            const TRecordingPrinter::Line &before = lines[i - 1], &line = lines[i];
            SCOPED_TRACE(line.Text.toStdString());
            EXPECT_TRUE(line.Whole);
            // Each line must end above the printer's height, so no line is cut by the page edge.
            EXPECT_LT(line.Y + line.Height, printer->Height);
            if (line.Page == before.Page) {
                EXPECT_GE(line.Y, before.Y + before.Height);
            } else {
                EXPECT_EQ(line.Page, before.Page + 1);
                // The first line on a new page is higher than the last on the old one, at the same
                // top as the first page's first line.
                EXPECT_LT(line.Y, before.Y);
                EXPECT_EQ(line.Y, lines[0].Y);
            }
        }
        // Nothing of another topic, and no line twice: the last filler is the topic's last line.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const TRecordingPrinter::Line& line) { return line.Text == row.Last; }),
                  1);
    }
}

// On paper a topic keeps what the screen shows: its bold and italic type, its tables with their borders
// and its pictures.
TEST_F(Viewer, PrintsATopicsTypeTablesAndPicturesAsTheScreenShowsThem) {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Path(QStringLiteral("red.png"))));
    // One the screen does not show, in a folder below: not on paper either.
    ASSERT_TRUE(QDir(Path()).mkdir(QStringLiteral("pictures")));
    // The same image, recoloured blue, is saved below the help file's folder. The screen refuses
    // to load from there, so no blue may appear on paper.
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(Path(QStringLiteral("pictures/blue.png"))));
    Write(HelpName, "<html><body><h1><a name=\"contents\"></a>Rich topic</h1>"
                    "<p>A plain line.</p><p><b>A bold line.</b></p><p><i>An italic line.</i></p>"
                    "<table border=\"1\" cellspacing=\"0\"><tr><th>Spine</th><th>Length</th></tr>"
                    "<tr><td>Forty-five</td><td>Twenty-eight</td></tr></table>"
                    "<p><img src=\"red.png\"><img src=\"pictures/blue.png\"></p>"
                    "<p>After the picture.</p></body></html>");
    ScopedRecordingPrinter printer;
    Open(HELP_CONTENTS, 0);
    Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(printer->Ended, 1);
    ASSERT_EQ(printer->Documents.size(), 1u);

    struct Expected {
        QString Text;
        bool Bold, Italic, InTable;
    };
    const Expected expected[] = {
        {QStringLiteral("Rich topic"), true, false, false},
        {QStringLiteral("A plain line."), false, false, false},
        {QStringLiteral("A bold line."), true, false, false},
        {QStringLiteral("An italic line."), false, true, false},
        {QStringLiteral("Spine"), true, false, true},
        {QStringLiteral("Length"), true, false, true},
        {QStringLiteral("Forty-five"), false, false, true},
        {QStringLiteral("Twenty-eight"), false, false, true},
        {QStringLiteral("After the picture."), false, false, false},
    };
    const std::vector<TRecordingPrinter::Line> lines = printer->DocumentLines();
    // Only text lines are recorded, so the two pictures add none: nine lines for the heading,
    // three paragraphs, four cells and the closing line.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].Text.toStdString());
        EXPECT_EQ(lines[i].Text, expected[i].Text);
        EXPECT_EQ(lines[i].Bold, expected[i].Bold);
        EXPECT_EQ(lines[i].Italic, expected[i].Italic);
        EXPECT_EQ(lines[i].InTable, expected[i].InTable);
    }
    // A table's cells side by side, its rows one below the other.
    EXPECT_EQ(lines[4].Y, lines[5].Y);
    EXPECT_GT(lines[5].X, lines[4].X);
    EXPECT_GT(lines[6].Y, lines[4].Y);

    // The page as the printer draws it: the table's borders run across it above and below its rows,
    // and the picture is there, at its size on the screen (40 pixels at 96 dpi: 125 dots), without the
    // one the screen refused.
    const TRecordingPrinter::Document& drawn = printer->Documents[0];
    QImage page(2550, printer->Height, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // The painter is shifted so the page part lands at the place the printer drew it. The
        // part's own top-left corner is subtracted for that.
        painter.translate(drawn.X - drawn.Part.x(), drawn.Y - drawn.Part.y());
        drawn.Document->drawContents(&painter, drawn.Part);
    }
    // A dot counts as dark when its gray level is below 160, so black border lines qualify while
    // red, whose gray is lower than white's but lighter, does not cut runs short.
    const auto darkRun = [&](int y) { // the longest run of dark dots of a row
        int longest = 0, run = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = qGray(page.pixel(x, y)) < 160 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    };
    const auto borderBetween = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            if (darkRun(y) > lines[5].X - lines[4].X)
                return true;
        return false;
    };
    EXPECT_TRUE(borderBetween(lines[3].Y + lines[3].Height, lines[4].Y)) << "no border above the table";
    EXPECT_TRUE(borderBetween(lines[4].Y + lines[4].Height, lines[6].Y)) << "no border between its rows";
    EXPECT_TRUE(borderBetween(lines[6].Y + lines[6].Height, lines[8].Y)) << "no border below the table";
    QRect red;
    int blue = 0;
    // The pictures lie between the second table row and "After the picture.", so only that band is
    // scanned for red and blue.
    for (int y = lines[6].Y; y < lines[8].Y; ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) == QColor(Qt::red))
                red |= QRect(x, y, 1, 1);
            blue += page.pixelColor(x, y) == QColor(Qt::blue);
        }
    // 125 dots for 40 screen pixels at 96 dpi implies 300 dots per inch on paper: 40 × 300 / 96 =
    // 125. Two dots either way allow for rounding.
    EXPECT_NEAR(red.width(), 125, 2);
    EXPECT_NEAR(red.height(), 125, 2);
    EXPECT_EQ(blue, 0);
}

TEST_F(Viewer, APrinterThatRefusesEndsInTheErrorReportAndTheViewerCarriesOn) {
    struct Row {
        const char* What;
        TRecordingPrinter::Refuse At;
        int AtPart;
        QString Report;
        int Aborted;
    };
    // AtPart picks which page part the refusal strikes. A refused job start never begins a job, so
    // it leaves nothing to abort, while every later refusal aborts the one job.
    const Row rows[] = {
        {.What = "no job",
         .At = TRecordingPrinter::Refuse::BeginDoc,
         .AtPart = 0,
         .Report = QStringLiteral("The printer refused the print job."),
         .Aborted = 0},
        {.What = "no second page",
         .At = TRecordingPrinter::Refuse::NewPage,
         .AtPart = 0,
         .Report = QStringLiteral("The printer could not start a new page."),
         .Aborted = 1},
        {.What = "the second page stops",
         .At = TRecordingPrinter::Refuse::Draw,
         .AtPart = 1, // the topic's part on the second page
         .Report = QStringLiteral("The printer stopped."),
         .Aborted = 1},
        {.What = "the job of two pages is not printed",
         .At = TRecordingPrinter::Refuse::EndDoc,
         .AtPart = 0,
         .Report = QStringLiteral("The printer could not print the job."),
         .Aborted = 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        ScopedRecordingPrinter printer;
        printer->RefuseAt = row.At;
        printer->RefuseAtDocument = row.AtPart;
        ScopedMessageRecorder boxes;
        HelpBrowser& viewer = Open(HELP_CONTEXT, 3);

        QTest::mouseClick(Part<QToolButton>("HelpPrint"), Qt::LeftButton);

        // Each refusal is reported once, as an exception box with its own wording and the
        // program's caption, and not as a plain message box.
        ASSERT_EQ(boxes->Records.size(), 1u);
        EXPECT_EQ(boxes->Records[0].call, RecordingMessageSink::Call::ShowException);
        EXPECT_EQ(boxes->Records[0].text, row.Report);
        EXPECT_EQ(boxes->Records[0].caption, QStringLiteral("QUILLMAR32"));
        // The whole job is dropped: no page of it was printed.
        EXPECT_EQ(printer->Ended, 0);
        EXPECT_EQ(printer->Aborted, row.Aborted);
        EXPECT_FALSE(printer->Printing());
        // The viewer goes on: it is still there, and it still goes about and prints.
        EXPECT_TRUE(viewer.Window()->isVisible());
        // After a refusal, the viewer must still move between topics and print again.
        Key(Qt::Key_F1);
        EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
        printer->RefuseAt = TRecordingPrinter::Refuse::Nothing;
        // Old pages are cleared so DocumentLines reads only the new job. Ended is 1 here because
        // the refused job never ended.
        printer->Documents.clear();
        Key(Qt::Key_P, Qt::ControlModifier);
        ASSERT_FALSE(printer->DocumentLines().empty());
        EXPECT_EQ(printer->DocumentLines().front().Text, QStringLiteral("Contents"));
        EXPECT_EQ(printer->Ended, 1);
    }
}

TEST(HelpViewerPlace, BesideTheAskerAndWhollyOnTheScreen) {
    // Worked rows below use an 8-pixel gap from the asker. Room on the right puts x at 300 + 8 =
    // 308. At the right edge, the viewer goes to 700 − 8 − 600 = 92. When low, y is raised to 768
    // − 620 = 148.
    const QRect screen(0, 0, 1024, 768);
    const QSize viewer(600, 620);
    struct Row {
        const char* What;
        QRect Asker;
        QRect Area;
        QRect Expected;
    };
    // When neither side fully fits, the roomier side wins. With the asker from 200 to 900, the
    // right has 1024 − 900 − 8 = 116 and the left 200 − 8 = 192, so the viewer lies over the asker
    // at 0. With the asker from 525 to 1071 on 1600, the right has 521 against the left's 517.
    const Row rows[] = {
        {"room on the right", QRect(0, 40, 300, 400), screen, QRect(308, 40, 600, 620)},
        {"at the screen's right edge: on the left", QRect(700, 100, 324, 400), screen,
         QRect(92, 100, 600, 620)},
        {"no room on either side: over it, on the roomier side", QRect(200, 0, 700, 500), screen,
         QRect(0, 0, 600, 620)},
        {"low on the screen: raised to fit", QRect(0, 600, 300, 150), screen, QRect(308, 148, 600, 620)},
        {"a screen lower than the viewer: shrunk to it", QRect(0, 0, 200, 200), QRect(0, 0, 1024, 600),
         QRect(208, 0, 600, 600)},
        {"a small screen: narrower beside", QRect(0, 0, 300, 200), QRect(0, 0, 800, 600),
         QRect(308, 0, 492, 600)},
        {"not quite room on either side: narrower, on the roomier side", QRect(525, 240, 546, 412),
         QRect(0, 0, 1600, 900), QRect(1079, 240, 521, 620)},
        {"a second screen to the right", QRect(1100, 50, 200, 200), QRect(1024, 0, 1280, 1024),
         QRect(1308, 50, 600, 620)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        const QRect place = HelpViewerPlace(row.Asker, viewer, row.Area);
        EXPECT_EQ(place, row.Expected);
        // Whatever the case, the place has to lie wholly inside the given area, narrowing or
        // shrinking the viewer when the area demands it.
        EXPECT_TRUE(row.Area.contains(place));
    }
}

TEST_F(Viewer, OpensBesideTheWindowThatAskedAndKeepsThePlaceTheReaderGaveIt) {
    QWidget asker;
    asker.setGeometry(10, 20, 150, 200);
    asker.show();
    // The asker has to be the active window when help is asked for, so the viewer can place itself
    // beside it.
    asker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asker));
    HelpBrowser& viewer = Open(HELP_CONTEXT, 2);
    QWidget* window = viewer.Window();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    // Beside the asker means the frames must not overlap, with the viewer at the asker's height.
    EXPECT_FALSE(window->frameGeometry().intersects(asker.frameGeometry()));
    EXPECT_EQ(window->y(), asker.y());

    // Once the reader has moved and resized the window, a later request from the asker must keep
    // that place and size.
    window->move(30, 60);
    window->resize(500, 400);
    asker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asker));
    Open(HELP_CONTEXT, 3);
    EXPECT_EQ(window->pos(), QPoint(30, 60));
    EXPECT_EQ(window->size(), QSize(500, 400));
}

// A viewer the reader minimised comes back, in front, at the next request.
TEST_F(Viewer, AMinimisedViewerComesBackInFrontAtTheNextRequest) {
    QWidget asker;
    asker.show();
    HelpBrowser& viewer = Open(HELP_CONTEXT, 2);
    QWidget* window = viewer.Window();
    // A later request must restore the minimised window and bring it to the front, not leave it in
    // the taskbar.
    window->showMinimized();
    asker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asker));
    Open(HELP_CONTEXT, 3);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(Viewer, TabReachesEveryControlAndEachHasAName) {
    // Somewhere to go back and forward to, and the find bar with its list of topics open.
    Open(HELP_CONTEXT, 2);
    Open(HELP_CONTEXT, 3);
    HelpBrowser& viewer = Open(HELP_CONTENTS, 0);
    viewer.Back();
    Key(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Part<QLineEdit>("HelpFindText"), QStringLiteral("bravo"));
    Key(Qt::Key_A, Qt::AltModifier);

    const QStringList controls = {"HelpContents",     "HelpBack",     "HelpForward",   "HelpPrint",
                                  "HelpFind",         "HelpBrowser",  "HelpTopics",    "HelpFindText",
                                  "HelpFindPrevious", "HelpFindNext", "HelpSearchAll", "HelpFindClose"};
    // Tabbing starts from the first control. Twelve presses of Tab must visit all twelve in order
    // and wrap round to the first.
    Part("HelpContents")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < controls.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        reached << focus->objectName();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focus);
        ASSERT_NE(accessible, nullptr);
        // Every control reached must give a screen reader a non-empty accessible name.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << focus->objectName().toStdString();
        Key(Qt::Key_Tab);
    }
    EXPECT_EQ(reached, controls);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("HelpContents"));
}

// Tables that fill the text width get no scroll bar for the pixel or two Qt's table layout rounds past
// it; a table that cannot fit still gets one.
// The translated help files, whose words are longer, too.
TEST_F(Viewer, TablesThatFitGetNoHorizontalScrollBar) {
    // The shipped help files are read from the folder the build names. Each is copied over
    // HelpName, so the viewer opens it under the test's own name.
    for (const char* name : {"QUILLMAR.HLP", "QUILLMAR_fr.HLP", "QUILLMAR_de.HLP"}) {
        QFile shipped(QStringLiteral(QUILLMAR_HELP_FOLDER "/") + QLatin1String(name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name;
        Write(HelpName, shipped.readAll());
        for (int context : {2, 3}) {
            HelpBrowser& viewer = Open(HELP_CONTEXT, context);
            // Widths from 480 to 800 in steps of 8 give 41 sizes per topic. processEvents lets the
            // text relayout before the scroll bar is checked.
            for (int width = 480; width <= 800; width += 8) {
                SCOPED_TRACE(testing::Message() << name << " context " << context << " width " << width);
                viewer.Window()->resize(width, 600);
                QCoreApplication::processEvents();
                EXPECT_FALSE(viewer.Browser()->horizontalScrollBar()->isVisible());
            }
        }
    }
    HelpBrowser& viewer = RealHelpViewer();

    // A table set 900 pixels wide cannot fit a 400-pixel window, so there the horizontal scroll
    // bar must still appear.
    Write(HelpName, "<html><body><h1><a name=\"contents\"></a>Wide</h1><table border=\"1\" width=\"900\">"
                    "<tr><td>a table wider than the viewer</td></tr></table></body></html>");
    Open(HELP_CONTENTS, 0);
    viewer.Window()->resize(400, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer.Browser()->horizontalScrollBar()->isVisible());
}

// The shipped help sets its type in points; the viewer's screen font is set in pixels. On paper the
// headings still stand out above the text at every topic the windows ask for.
TEST_F(Viewer, ShippedHelpPrintsItsHeadingsLargerThanItsText) {
    // This test reads the shipped help's source file rather than the folder of shipped files used
    // above.
    QFile shipped(QStringLiteral(QUILLMAR_HELP_SOURCE));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    Write(HelpName, shipped.readAll());
    struct Row {
        const char* What;
        int Command, Data;
        QString Heading, Subheading;
    };
    const Row rows[] = {
        {"contents", HELP_CONTENTS, 0, QStringLiteral("QUILLMAR 2.0 Help — Contents"),
         QStringLiteral("The main window")},
        {"context 3", HELP_CONTEXT, 3, QStringLiteral("Wood arrows"), QStringLiteral("Your choices")},
        {"context 2", HELP_CONTEXT, 2, QStringLiteral("Easton® arrows"), QStringLiteral("Your choices")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        ScopedRecordingPrinter printer;
        Open(row.Command, row.Data);
        Key(Qt::Key_P, Qt::ControlModifier);
        const std::vector<TRecordingPrinter::Line> lines = printer->DocumentLines();
        ASSERT_GT(lines.size(), 2u);
        // The last line with the text: the contents name a topic in its list before its heading.
        const auto sizeOf = [&](const QString& text) {
            for (auto printed = lines.rbegin(); printed != lines.rend(); ++printed)
                if (printed->Text == text)
                    return printed->Size;
            // Zero after the recorded failure makes the size comparisons that use it fail as well.
            ADD_FAILURE() << "not printed: " << text.toStdString();
            return 0;
        };
        // The line after the heading is taken as body text. Its size must be at least 8 for the
        // larger-than checks to mean anything.
        const int text = lines[1].Size;
        EXPECT_EQ(lines[0].Text, row.Heading);
        EXPECT_GE(text, 8);
        EXPECT_GT(sizeOf(row.Subheading), text);
        EXPECT_GT(sizeOf(row.Heading), sizeOf(row.Subheading));
    }
}

} // namespace

#include "help_viewer_test.moc"
