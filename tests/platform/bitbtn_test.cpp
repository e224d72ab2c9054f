/*
 * Tests TBitBtn's handling of help, keys, accelerators and glyphs. A ScopedHelpRecorder records
 * each help request as a command and a data value in its Requests. The help tests build a window,
 * a panel and a button for each case and give each of them its own help context. A help request is
 * expected only when the nearest non-zero context exists, and in the click test only for the help
 * kind. The other tests drive Escape, Enter, Space and Alt+letter through a shown, active window,
 * and check a two-image glyph by the colour at the button's centre.
 */
#include "recorders.h"
#include "platform/application.h"
#include "platform/bitbtn.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A help-kind button answers its own click with the nearest non-zero help context; otherwise its
// handler runs.
TEST(BitBtn, HelpKindAnswersItsClickOnlyWhenAHelpContextIsFound) {
    struct Case {
        const char* what;
        TBitBtnKind kind;
        int ownContext;
        int parentContext;
        int expectedRequest; // 0: the handler runs instead
    };
    const Case cases[] = {
        {.what = "help kind, own context",
         .kind = TBitBtnKind::bkHelp,
         .ownContext = 2,
         .parentContext = 0,
         .expectedRequest = 2},
        {.what = "help kind, no context anywhere",
         .kind = TBitBtnKind::bkHelp,
         .ownContext = 0,
         .parentContext = 0,
         .expectedRequest = 0},
        {.what = "help kind, the parent's context",
         .kind = TBitBtnKind::bkHelp,
         .ownContext = 0,
         .parentContext = 7,
         .expectedRequest = 7},
        {.what = "custom kind with a context",
         .kind = TBitBtnKind::bkCustom,
         .ownContext = 3,
         .parentContext = 0,
         .expectedRequest = 0},
        {.what = "custom kind, the parent's context",
         .kind = TBitBtnKind::bkCustom,
         .ownContext = 0,
         .parentContext = 7,
         .expectedRequest = 0},
    };
    // Each case gets a fresh recorder, window and button, so no request or click is carried over
    // from the case before.
    for (const Case& c : cases) {
        ScopedHelpRecorder help;
        QWidget window;
        auto* panel = new QWidget(&window);
        SetHelpContext(panel, c.parentContext);
        auto* button = new TBitBtn(panel, QStringLiteral("B"), 0, 0, 75, 25, QStringLiteral("&Help"));
        button->SetKind(c.kind);
        button->HelpContext = c.ownContext;
        QSignalSpy handler(button, &TBitBtn::Click);
        window.show();

        QTest::mouseClick(button, Qt::LeftButton);

        SCOPED_TRACE(c.what);
        // When a context is found, there must be exactly one HELP_CONTEXT request carrying it and
        // no Click. Otherwise there is no request and the handler fires once. The custom kind
        // never asks for help, even when it has its own context.
        if (c.expectedRequest) {
            ASSERT_EQ(help->Requests.size(), 1u);
            EXPECT_EQ(help->Requests[0].command, HELP_CONTEXT);
            EXPECT_EQ(help->Requests[0].data, c.expectedRequest);
            EXPECT_EQ(handler.count(), 0);
        } else {
            EXPECT_TRUE(help->Requests.empty());
            EXPECT_EQ(handler.count(), 1);
        }
    }
}

TEST(BitBtn, F1AsksForTheHelpContextOfTheFocusedControlOrItsNearestAncestor) {
    struct Case {
        const char* what;
        int windowContext;
        int panelContext;
        int buttonContext;
        int expected; // 0: no request
    };
    const Case cases[] = {
        {.what = "the button's own",
         .windowContext = 0,
         .panelContext = 0,
         .buttonContext = 3,
         .expected = 3},
        {.what = "the panel's", .windowContext = 0, .panelContext = 5, .buttonContext = 0, .expected = 5},
        {.what = "the window's", .windowContext = 9, .panelContext = 0, .buttonContext = 0, .expected = 9},
        {.what = "the nearest of all three",
         .windowContext = 9,
         .panelContext = 5,
         .buttonContext = 3,
         .expected = 3},
        {.what = "none anywhere", .windowContext = 0, .panelContext = 0, .buttonContext = 0, .expected = 0},
    };
    // The button sits on the panel, which sits on the window. Each of the three gets its own
    // context, or zero for none.
    for (const Case& c : cases) {
        ScopedHelpRecorder help;
        QWidget window;
        SetHelpContext(&window, c.windowContext);
        auto* panel = new QWidget(&window);
        SetHelpContext(panel, c.panelContext);
        auto* button = new TBitBtn(panel, QStringLiteral("B"), 0, 0, 75, 25, QStringLiteral("&Help"));
        button->HelpContext = c.buttonContext;
        QSignalSpy handler(button, &TBitBtn::Click);
        window.show();
        window.activateWindow();
        // F1 is sent to the focused button, so the search for a context starts at the button.
        button->setFocus();

        QTest::keyClick(button, Qt::Key_F1);

        SCOPED_TRACE(c.what);
        // F1 never fires Click, whether or not a context is found.
        EXPECT_EQ(handler.count(), 0);
        if (c.expected) {
            ASSERT_EQ(help->Requests.size(), 1u);
            EXPECT_EQ(help->Requests[0].command, HELP_CONTEXT);
            EXPECT_EQ(help->Requests[0].data, c.expected);
        } else {
            EXPECT_TRUE(help->Requests.empty());
        }
    }
}

TEST(BitBtn, EscapePressesTheCancelButtonOfItsWindowAndEnterTheFocusedOne) {
    QWidget window;
    auto* close = new TBitBtn(&window, QStringLiteral("BtClose"), 0, 0, 75, 25, QStringLiteral("&Close"));
    auto* other = new TBitBtn(&window, QStringLiteral("Other"), 0, 30, 75, 25, QStringLiteral("&Other"));
    // As the cancel button, it answers Escape even while another button has the focus. Once
    // SetCancel(false) is called, Escape presses nothing.
    close->SetCancel(true);
    QSignalSpy pressed(close, &TBitBtn::Click);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(pressed.count(), 1);

    close->SetCancel(false);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(pressed.count(), 1);

    // Enter, the keypad's Enter and Space press the focused button.
    QSignalSpy otherPressed(other, &TBitBtn::Click);
    // Each of the three keys presses the focused button once, giving three presses, and none of
    // them reaches the cancel button.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(other, key);
    EXPECT_EQ(otherPressed.count(), 3);
    EXPECT_EQ(pressed.count(), 1);
}

// Alt+letter presses the first button in tab order with that accelerator, even when a later button or
// the menu bar marks the same letter.
TEST(BitBtn, AcceleratorPressesTheFirstButtonWithTheLetter) {
    QWidget window;
    auto* easton =
        new TBitBtn(&window, QStringLiteral("E1"), 0, 0, 75, 25, QStringLiteral("&Easton® Arrows"));
    auto* exit = new TBitBtn(&window, QStringLiteral("E2"), 0, 30, 75, 25, QStringLiteral("&Exit"));
    auto* print = new TBitBtn(&window, QStringLiteral("P"), 0, 60, 75, 25, QStringLiteral("Save && &Print"));
    QSignalSpy eastonPressed(easton, &TBitBtn::Click);
    QSignalSpy exitPressed(exit, &TBitBtn::Click);
    QSignalSpy printPressed(print, &TBitBtn::Click);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Alt+E goes to the first button in tab order, not to the Exit button that marks the same
    // letter.
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    // The Print button's caption holds "&&" before "&P", so only P is its accelerator, and Alt+S
    // presses nothing.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier); // "&&" is a plain ampersand, not a mark

    EXPECT_EQ(eastonPressed.count(), 1);
    EXPECT_EQ(exitPressed.count(), 0);
    EXPECT_EQ(printPressed.count(), 1);

    // Once the first E button is disabled, Alt+E passes to the next button with that letter.
    easton->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(exitPressed.count(), 1);
}

TEST(BitBtn, GlyphOfTwoImagesShowsTheSecondWhenDisabled) {
    // The strip is twice as wide as it is high: a red left half and a blue right half, which
    // SetGlyph must split into two 16 by 16 images.
    QPixmap strip(32, 16);
    strip.fill(Qt::red);
    {
        QPainter painter(&strip);
        painter.fillRect(16, 0, 16, 16, Qt::blue);
    }
    TBitBtn button(nullptr, QStringLiteral("B"), 0, 0, 80, 40, QString());
    button.SetGlyph(strip);
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_EQ(button.Glyph().size(), QSize(16, 16));

    // The centre of the 80 by 40 button falls on the glyph, so its colour shows which image is
    // drawn.
    const QPoint centre(40, 20);
    EXPECT_EQ(button.grab().toImage().pixelColor(centre), QColor(Qt::red));
    button.setEnabled(false);
    EXPECT_EQ(button.grab().toImage().pixelColor(centre), QColor(Qt::blue));

    // An empty pixmap clears the glyph, and the image count drops to zero.
    button.SetGlyph(QPixmap());
    EXPECT_EQ(button.NumGlyphs(), 0);
}

} // namespace
