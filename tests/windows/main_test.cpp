/*
 * Tests of the program's windows driven through Qt's test tools: which forms exist and show at
 * start-up, how buttons, menu items, keys and title-bar closes move between the main window and
 * the working windows, which help requests and message boxes they produce, and how Exit ends the
 * message loop. Each Windows test first releases the forms and runs InitialiseApplication again,
 * so it starts with a freshly made main window, and releases them again when it ends. The
 * fixture's two recorders collect message boxes and help requests, which the tests read in place
 * of real dialogs. The one plain test opens the shipped help file in the real viewer.
 */
#include "recorders.h"
#include "datafiles/datafiles.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/maker.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

// Names in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}
QT_END_NAMESPACE

namespace {

// Names come in Application->Forms() order, so the expected vectors in the tests must list forms
// in that order, not in the order they were shown.
std::vector<QString> VisibleForms() {
    std::vector<QString> names;
    for (TForm* form : Application->Forms())
        if (form->isVisible())
            names.push_back(form->objectName());
    return names;
}

// A missing child records a failure but still returns null, so a caller that goes on to use the
// result must check it itself, as the layout test does with ASSERT_NE.
template <class T> T* Find(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Every test starts as the program does: the main window made afresh and shown, the working windows not
// made yet.
class Windows : public ::testing::Test {
protected:
    // Releasing first drops whatever forms main or the previous test left; the window is activated
    // and waited for so that mouse and key events sent right after have a shown target.
    void SetUp() override {
        Application->ReleaseForms();
        InitialiseApplication(*Application);
        Application->ShowMainForm();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }
    void TearDown() override { Application->ReleaseForms(); }

    void Click(QWidget* window, const char* button) {
        QTest::mouseClick(Find<TBitBtn>(window, button), Qt::LeftButton);
    }
    // Made per test, so the records a test reads hold only what that test caused.
    ScopedMessageRecorder boxes_;
    ScopedHelpRecorder help_;
};

// Unlike VisibleForms this counts hidden forms too, so it shows which windows have been made at
// all.
std::vector<QString> MadeForms() {
    std::vector<QString> names;
    for (TForm* form : Application->Forms())
        names.push_back(form->objectName());
    return names;
}

TEST_F(Windows, StartUpMakesAndShowsOnlyTheMainWindowCentred) {
    EXPECT_EQ(MadeForms(), std::vector<QString>{"Form1"});
    EXPECT_EQ(FrWood.IfMade(), nullptr);
    EXPECT_EQ(Easton.IfMade(), nullptr);
    EXPECT_EQ(Result.IfMade(), nullptr);
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Application->Title, QStringLiteral("QUILLMAR32"));
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"Form1"});

    EXPECT_TRUE(Form1->windowTitle().startsWith(QStringLiteral("QUILLMAR  2.0  - ")));
    EXPECT_TRUE(Form1->windowTitle().endsWith(QString::fromUtf8(maker::Notice)));
    // The frame's centre may sit off the available screen's centre by at most one frame width
    // across and one frame height down, e.g. 3 pixels either way passes when those allowances are
    // 3 or more.
    const QRect screen = Form1->screen()->availableGeometry();
    const QPoint offset = Form1->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offset.x()), TForm::FrameWidth);
    EXPECT_LE(std::abs(offset.y()), TForm::FrameHeight);

    EXPECT_EQ(FrWood->windowTitle(), QStringLiteral("Wood Arrows - QUILLMAR 2.0"));
    EXPECT_EQ(Easton->windowTitle(), QStringLiteral("Arrows Easton® - QUILLMAR 2.0  "));
    EXPECT_EQ(Result->windowTitle(), QStringLiteral("Display Easton® Chart"));
    EXPECT_EQ(Result->size(), QSize(433, 398));
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"Form1"}); // made hidden
    for (TForm* form : Application->Forms())
        EXPECT_FALSE(form->windowIcon().isNull()) << form->objectName().toStdString();
}

// The menu bar's "more" button, shown when its menus do not fit, has the style's arrows, though the
// style makes them only when first drawn.
TEST_F(Windows, TheMenuBarsMoreButtonHasItsArrows) {
    // The extension button is found by the object name Qt gives it inside the menu bar, not by
    // anything the program sets.
    auto* more = Form1->MainMenu1->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->icon().isNull());
    // Asking for 16 by 16 at ratio 2 gives an image of up to 32 by 32 pixels; more than 8 pixels
    // with any alpha means arrows were drawn rather than an empty transparent image.
    const QImage arrows = more->icon().pixmap(QSize(16, 16), 2.0).toImage();
    ASSERT_FALSE(arrows.isNull());
    int drawn = 0;
    for (int y = 0; y < arrows.height(); ++y)
        for (int x = 0; x < arrows.width(); ++x)
            drawn += qAlpha(arrows.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 8);
}

// A working window is made when it is first opened, and that same window, with the choices left in it,
// comes back every time after.
TEST_F(Windows, AWorkingWindowIsMadeWhenFirstOpenedAndKept) {
    Click(Form1, "BtEaston");
    EXPECT_EQ(MadeForms(), (std::vector<QString>{"Form1", "Easton"}));
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"Easton"});
    TEaston* first = Easton.IfMade();
    ASSERT_NE(first, nullptr);
    // The index is set directly so that a kept window can be told from a fresh one by it after
    // closing and reopening.
    first->LBArrowlen->SetItemIndex(2);
    Click(first, "BtClose");
    Click(Form1, "BtEaston");
    EXPECT_EQ(Easton.IfMade(), first);
    EXPECT_EQ(Easton->LBArrowlen->ItemIndex(), 2);

    Click(Easton, "BtClose");
    Form1->WoodArrows1->trigger();
    Click(FrWood, "Sortie");
    Form1->WoodArrows1->trigger();
    // FrWood is listed after Easton because forms appear in the order they were made, and opening
    // it a second time adds no new entry.
    EXPECT_EQ(MadeForms(), (std::vector<QString>{"Form1", "Easton", "FrWood"}));
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"FrWood"});
}

// The controls keep the old layout below the menu bar, and none is cut off by the window's edge.
TEST_F(Windows, MainWindowControlsSitAtTheirPlacesInsideTheWindow) {
    struct Control {
        const char* name;
        QRect place;
        QString caption;
        QString hint;
    };
    const Control controls[] = {
        {.name = "help", .place = {8, 396, 81, 41}, .caption = "&Help", .hint = "Read me!"},
        {.name = "Wood",
         .place = {160, 396, 148, 41},
         .caption = "&Wood Arrows",
         .hint = "Go to compute Wood Arrows!"},
        {.name = "BtEaston",
         .place = {329, 396, 148, 41},
         .caption = "&Easton® Arrows",
         .hint = "Go to compute Easton® Arrows!"},
        {.name = "Exit", .place = {544, 396, 75, 41}, .caption = "E&xit", .hint = ""},
    };
    const QRect inside = Form1->rect();
    for (const Control& c : controls) {
        auto* button = Find<TBitBtn>(Form1, c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), Form1->Client) << c.name;
        EXPECT_EQ(button->geometry(), c.place) << c.name;
        EXPECT_EQ(button->text(), c.caption) << c.name;
        EXPECT_EQ(button->Hint(), c.hint) << c.name;
        const QRect onWindow(button->mapTo(Form1, QPoint(0, 0)), button->size());
        EXPECT_TRUE(inside.contains(onWindow)) << c.name;
        EXPECT_GE(onWindow.top(), Form1->MainMenu1->geometry().bottom()) << c.name;
    }
    // The picture starts at negative coordinates, so it reaches past the client's left and top
    // edges; only the buttons are checked for lying inside.
    EXPECT_EQ(Form1->Image1->geometry(), QRect(-5, -2, 636, 399));
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0xFF));

    // The menu is flattened into one list: each top-level title followed by its items, with a
    // separator written as "-".
    QStringList menu;
    for (QAction* top : Form1->MainMenu1->actions()) {
        menu << top->text();
        for (QAction* item : top->menu()->actions())
            menu << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    EXPECT_EQ(menu, (QStringList{"&Arrows", "&Wood Arrows", "&Easton Arrows", "-", "E&xit", "&Help", "&Help",
                                 "-", "&About"}));
}

TEST_F(Windows, NavigationBetweenTheWindows) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<QString> visible;
    };
    // Steps run in order and each expectation depends on the ones before, e.g. "Return" expects
    // only Easton because the step before left Easton and Result both visible.
    const std::vector<Step> steps = {
        {"Wood button", [this] { Click(Form1, "Wood"); }, {"FrWood"}},
        {"Sortie", [this] { Click(FrWood, "Sortie"); }, {"Form1"}},
        {"Wood menu item", [] { Form1->WoodArrows1->trigger(); }, {"FrWood"}},
        {"wood title-bar close", [] { FrWood->close(); }, {"Form1"}},
        {"Easton button", [this] { Click(Form1, "BtEaston"); }, {"Easton"}},
        {"chart shown by compute", [] { Result->Show(); }, {"Easton", "Result"}},
        {"chart title-bar close", [] { Result->close(); }, {"Easton"}},
        {"chart shown again", [] { Result->Show(); }, {"Easton", "Result"}},
        {"Return", [this] { Click(Result, "Return"); }, {"Easton"}},
        {"BtClose", [this] { Click(Easton, "BtClose"); }, {"Form1"}},
        {"Easton menu item", [] { Form1->EastonArrows1->trigger(); }, {"Easton"}},
        {"Esc in Easton",
         [] {
             Easton->activateWindow();
             // A failed assertion here ends only this lambda; the loop still compares the visible
             // windows for this step.
             ASSERT_TRUE(QTest::qWaitForWindowActive(Easton));
             QTest::keyClick(Easton, Qt::Key_Escape);
         },
         {"Form1"}},
        {"Easton again", [] { Form1->EastonArrows1->trigger(); }, {"Easton"}},
        {"Easton title-bar close", [] { Easton->close(); }, {"Form1"}},
    };
    // When the active window is no visible form, as after a close, every visible form is asked to
    // activate, so keyboard steps such as Esc have a window to go to.
    for (const Step& step : steps) {
        if (TForm* active = qobject_cast<TForm*>(QApplication::activeWindow());
            !active || !active->isVisible())
            for (TForm* form : Application->Forms())
                if (form->isVisible())
                    form->activateWindow();
        step.act();
        EXPECT_EQ(VisibleForms(), step.visible) << step.what;
    }
    // None of the navigation may raise a message box.
    EXPECT_TRUE(boxes_->Records.empty());
}

TEST_F(Windows, HelpRequestsCarryTheirCommandAndData) {
    struct Request {
        const char* what;
        std::function<void()> act;
        QString file;
        int command;
        int data;
    };
    // BAide's request uses the help file in force; the others set it first.
    const std::vector<Request> requests = {
        {.what = "main Help button",
         .act = [this] { Click(Form1, "help"); },
         .file = "QUILLMAR.HLP",
         .command = HELP_CONTENTS,
         .data = 0},
        {.what = "main Help menu item",
         .act = [] { Form1->Help2->trigger(); },
         .file = "QUILLMAR.HLP",
         .command = HELP_CONTENTS,
         .data = 0},
        {.what = "wood BHelp",
         .act = [this] { Click(FrWood, "BHelp"); },
         .file = "QUILLMAR.HLP",
         .command = HELP_CONTEXT,
         .data = 3},
        {.what = "F1 on BHelp",
         .act =
             [] {
                 // The window is shown and the button focused first so F1 goes to BHelp rather
                 // than to whichever window had focus.
                 FrWood->Show();
                 FrWood->BHelp->setFocus();
                 QTest::keyClick(FrWood->BHelp, Qt::Key_F1);
             },
         .file = "QUILLMAR.HLP",
         .command = HELP_CONTEXT,
         .data = 3},
        {.what = "F1 on Sortie asks nothing; BAide",
         .act =
             [this] {
                 QTest::keyClick(FrWood->Sortie, Qt::Key_F1);
                 Click(Easton, "BAide");
             },
         .file = "QUILLMAR.HLP",
         .command = HELP_CONTEXT,
         .data = 2},
        {.what = "F1 on BAide",
         .act =
             [] {
                 Easton->Show();
                 Easton->BAide->setFocus();
                 QTest::keyClick(Easton->BAide, Qt::Key_F1);
             },
         .file = "QUILLMAR.HLP",
         .command = HELP_CONTEXT,
         .data = 2},
        {.what = "chart BitBtn1", .act = [this] { Click(Result, "BitBtn1"); }, .file = "QUILLMAR.HLP",
         .command = HELP_CONTEXT, .data = 2},
    };
    // Each step must add exactly one request; the count check with i + 1 is what makes the Sortie
    // F1 in the fifth step prove it asked for nothing, since only BAide's click may add one there.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        r.act();
        ASSERT_EQ(help_->Requests.size(), i + 1) << r.what;
        const auto& made = help_->Requests.back();
        EXPECT_EQ(made.file, r.file) << r.what;
        EXPECT_EQ(made.command, r.command) << r.what;
        EXPECT_EQ(made.data, r.data) << r.what;
    }
    // The help file last set stays in force after all the requests.
    EXPECT_EQ(Application->HelpFile, QStringLiteral("QUILLMAR.HLP"));
}

TEST_F(Windows, AboutBoxReadsTheMakersNotice) {
    Form1->About1->trigger();
    ASSERT_EQ(boxes_->Records.size(), 1u);
    const auto& box = boxes_->Records[0];
    EXPECT_EQ(box.call, RecordingMessageSink::Call::MessageBox);
    EXPECT_EQ(box.text, QString::fromUtf8(maker::Notice));
    EXPECT_EQ(box.caption, QStringLiteral("QUILLMAR ver: 2.0 for Win95"));
    // The flags are compared as one sum, so any extra flag on the box fails the check.
    EXPECT_EQ(box.flags, MB_OK + MB_ICONINFORMATION);
}

// Alt+E belongs to BtEaston, the first of the two buttons marking E; Alt+H to the Help button.
TEST_F(Windows, AcceleratorsWorkFromTheKeyboard) {
    // Each Alt key goes to the window activated just before it; Alt+C is expected to close each
    // working window and bring the main window back.
    QTest::keyClick(Form1, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"FrWood"});
    FrWood->activateWindow();
    QTest::keyClick(FrWood, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"Form1"});

    Form1->activateWindow();
    QTest::keyClick(Form1, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"Easton"});
    Easton->activateWindow();
    QTest::keyClick(Easton, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(VisibleForms(), std::vector<QString>{"Form1"});

    Form1->activateWindow();
    QTest::keyClick(Form1, Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(help_->Requests.size(), 1u);
    EXPECT_EQ(help_->Requests[0].command, HELP_CONTENTS);
}

// Exit ends the message loop at once, whichever window was used before.
TEST_F(Windows, ExitEndsTheProgramFromTheButtonTheMenuOrTheTitleBar) {
    const std::vector<std::pair<const char*, std::function<void()>>> exits = {
        {"Exit button", [this] { Click(Form1, "Exit"); }},
        {"Exit menu item", [] { Form1->Exit1->trigger(); }},
        {"title-bar close", [] { Form1->close(); }},
        {"Alt+X",
         [] {
             Form1->activateWindow();
             QTest::keyClick(Form1, Qt::Key_X, Qt::AltModifier);
         }},
    };
    // A working window is opened and left before each exit so Exit is checked after another window
    // was in use; the main window is shown again afterwards for the next pass.
    for (const auto& [what, exit] : exits) {
        Click(Form1, "Wood");
        Click(FrWood, "Sortie");
        // A zero delay runs the exit inside exec() once the loop is running; called directly it
        // would run before the loop starts.
        QTimer::singleShot(0, exit);
        // Should the loop not end, this ends it with a code the test sees.
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        // After 10 seconds the loop ends with 99, so a hanging exit fails the test instead of
        // stopping the run; the timer is destroyed at the end of each pass and so never fires in a
        // later one.
        failsafe.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << what;
        EXPECT_TRUE(VisibleForms().empty()) << what;
        Application->ShowMainForm();
    }
}

// The shipped help file, found beside the program, opens at each topic the windows ask for.
TEST(ShippedHelp, ViewerOpensQuillmarHlpAtContentsAndBothContexts) {
    SetSearchFolders(ProgramDataFolders()); // as the program does: in the build tree, its own folder
    const QString previous = QDir::currentPath();
    // With the current folder moved to the temporary one, the file can be found only through the
    // search folders set above; both are put back before the checks.
    QDir::setCurrent(QDir::tempPath());
    HelpBrowser& viewer = RealHelpViewer();
    std::vector<QString> texts;
    for (const auto& [command, data] : {std::pair{HELP_CONTENTS, 0}, {HELP_CONTEXT, 2}, {HELP_CONTEXT, 3}}) {
        ASSERT_TRUE(viewer.ShowHelp(QStringLiteral("QUILLMAR.HLP"), command, data));
        EXPECT_FALSE(viewer.Browser()->toPlainText().contains(QStringLiteral("was not found")));
        // The first line in view is the topic's own.
        const QTextCursor top = viewer.Browser()->cursorForPosition(QPoint(4, 4));
        texts.push_back(top.block().text());
    }
    QDir::setCurrent(previous);
    viewer.Release();
    SetSearchFolders({});
    EXPECT_NE(texts[0], texts[1]);
    EXPECT_NE(texts[1], texts[2]);
}

TEST_F(Windows, ScreenshotOfEveryWindowForLooking) {
    // Every form Application->Forms() lists at this point is shown and grabbed, and the picture is
    // saved in the current folder under the form's object name, e.g. "screenshot-Form1.png".
    for (TForm* form : Application->Forms()) {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        const QPixmap shot = form->grab();
        EXPECT_EQ(shot.size(), form->size());
        EXPECT_TRUE(shot.save(QStringLiteral("screenshot-%1.png").arg(form->objectName())));
    }
}

} // namespace
