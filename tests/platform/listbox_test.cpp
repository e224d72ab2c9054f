#include "platform/listbox.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A list of five items beside a button, as a window holds them.
class ListBox : public ::testing::Test {
protected:
    void SetUp() override {
        list = new TListBox(&window, QStringLiteral("List"), 0, 0, 60, 100, {"1", "2", "3", "4", "5"});
        before = new QWidget(&window);
        before->setFocusPolicy(Qt::StrongFocus);
        before->setGeometry(70, 0, 20, 20);
        QWidget::setTabOrder(before, list);
        window.resize(100, 110);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void ClickAt(const QPoint& point, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, point);
    }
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
    QSignalSpy clicks(list, &TListBox::Click);
    struct Step {
        const char* what;
        std::function<void()> act;
        int itemIndex;
        int clicks;
    };
    const std::vector<Step> steps{
        {"tab into a list with no choice", [&] { QTest::keyClick(before, Qt::Key_Tab); }, -1, 0},
        {"space with no choice", [&] { QTest::keyClick(list, Qt::Key_Space); }, -1, 0},
        {"down arrow chooses the first item", [&] { QTest::keyClick(list, Qt::Key_Down); }, 0, 1},
        {"down arrow again", [&] { QTest::keyClick(list, Qt::Key_Down); }, 1, 2},
        {"set by the program", [&] { list->SetItemIndex(3); }, 3, 2},
        {"click on an item", [&] { ClickAt(Item(0)); }, 0, 3},
        {"ctrl+click keeps the choice", [&] { ClickAt(Item(0), Qt::ControlModifier); }, 0, 4},
        {"ctrl+space keeps the choice", [&] { QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); }, 0,
         4},
        {"click below the items", [&] { ClickAt(QPoint(10, list->viewport()->height() - 2)); }, 0, 4},
        {"end key", [&] { QTest::keyClick(list, Qt::Key_End); }, 4, 5},
        {"cleared by the program", [&] { list->SetItemIndex(-1); }, -1, 5},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(list->ItemIndex(), step.itemIndex) << step.what;
        EXPECT_EQ(Shown(), step.itemIndex) << step.what;
        EXPECT_EQ(clicks.count(), step.clicks) << step.what;
    }
}

} // namespace
