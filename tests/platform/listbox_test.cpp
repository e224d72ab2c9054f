/*
 * Tests TListBox in a shown, active window beside a focusable widget that sits before it in the
 * tab order. The fixture builds and activates the window. The one test runs a table of steps in
 * order, each starting from the state the last one left: every step acts by key, mouse or program
 * call, then checks ItemIndex, the row drawn as selected and the running count of Click signals.
 */
#include "platform/listbox.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A list of five items beside a button, as a window holds them.
class ListBox : public ::testing::Test {
protected:
    // The list and the other widget are placed side by side inside the 100-wide window, so both
    // are visible and clickable.
    void SetUp() override {
        list = new TListBox(&window, QStringLiteral("List"), 0, 0, 60, 100, {"1", "2", "3", "4", "5"});
        before = new QWidget(&window);
        before->setFocusPolicy(Qt::StrongFocus);
        before->setGeometry(70, 0, 20, 20);
        // Tabbing from the other widget is what moves focus into the list in the first step.
        QWidget::setTabOrder(before, list);
        window.resize(100, 110);
        window.show();
        window.activateWindow();
        // Key and mouse events are only delivered once the window is active; if it never becomes
        // active, the fixture stops here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Clicks go to the viewport because the items are drawn there, so the point is in viewport
    // coordinates.
    void ClickAt(const QPoint& point, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, point);
    }
    // The centre of the row's rectangle, in the same viewport coordinates that ClickAt expects.
    QPoint Item(int row) const { return list->visualItemRect(list->item(row)).center(); }
    // The row shown chosen; -1 for none.
    int Shown() const { return list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems()[0]); }

    QWidget window;
    TListBox* list = nullptr;
    QWidget* before = nullptr;
};

// Every user change of the choice, by mouse or keyboard, sends Click; a change by the program does not;
// and the item shown chosen is always ItemIndex.
TEST_F(ListBox, UserChangesSendClickAndTheChoiceShownIsItemIndex) {
    // The spy counts from here on, so each step's click count is cumulative.
    QSignalSpy clicks(list, &TListBox::Click);
    struct Step {
        const char* what;
        std::function<void()> act;
        int itemIndex;
        int clicks;
    };
    // The expected counts carry over between steps: after the second down arrow the count is 2,
    // and SetItemIndex(3) leaves it at 2.
    const std::vector<Step> steps{
        {.what = "tab into a list with no choice",
         .act = [&] { QTest::keyClick(before, Qt::Key_Tab); },
         .itemIndex = -1,
         .clicks = 0},
        {.what = "space with no choice",
         .act = [&] { QTest::keyClick(list, Qt::Key_Space); },
         .itemIndex = -1,
         .clicks = 0},
        {.what = "down arrow chooses the first item",
         .act = [&] { QTest::keyClick(list, Qt::Key_Down); },
         .itemIndex = 0,
         .clicks = 1},
        {.what = "down arrow again",
         .act = [&] { QTest::keyClick(list, Qt::Key_Down); },
         .itemIndex = 1,
         .clicks = 2},
        {.what = "set by the program", .act = [&] { list->SetItemIndex(3); }, .itemIndex = 3, .clicks = 2},
        {.what = "click on an item", .act = [&] { ClickAt(Item(0)); }, .itemIndex = 0, .clicks = 3},
        {.what = "ctrl+click keeps the choice",
         .act = [&] { ClickAt(Item(0), Qt::ControlModifier); },
         .itemIndex = 0,
         .clicks = 4},
        {.what = "ctrl+space keeps the choice",
         .act = [&] { QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); },
         .itemIndex = 0,
         .clicks = 4},
        {.what = "click below the items",
         .act = [&] { ClickAt(QPoint(10, list->viewport()->height() - 2)); },
         .itemIndex = 0,
         .clicks = 4},
        {.what = "end key", .act = [&] { QTest::keyClick(list, Qt::Key_End); }, .itemIndex = 4, .clicks = 5},
        {.what = "cleared by the program",
         .act = [&] { list->SetItemIndex(-1); },
         .itemIndex = -1,
         .clicks = 5},
    };
    // ItemIndex and the drawn selection are checked separately, so a list whose model and display
    // disagree fails.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(list->ItemIndex(), step.itemIndex) << step.what;
        EXPECT_EQ(Shown(), step.itemIndex) << step.what;
        EXPECT_EQ(clicks.count(), step.clicks) << step.what;
    }
}

} // namespace
