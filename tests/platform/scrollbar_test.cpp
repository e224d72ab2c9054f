/*
 * Tests the keyboard handling of TScrollBar. Each key case gets a new bar, so one key's move never
 * carries into the next case.
 */
#include "platform/scrollbar.h"

#include <QTest>
#include <gtest/gtest.h>

// Each key from 64 on a bar of 40-99, line 1, page 10: the thumb goes the way the key points.
TEST(ScrollBar, KeysMoveTheThumbTheWayTheyPoint) {
    const struct {
        Qt::Key key;
        int value;
    } cases[] = {
        {Qt::Key_Right, 65},    {Qt::Key_Down, 65},   {Qt::Key_Left, 63}, {Qt::Key_Up, 63},
        {Qt::Key_PageDown, 74}, {Qt::Key_PageUp, 54}, {Qt::Key_End, 99},  {Qt::Key_Home, 40},
    };
    // PageDown from 64 with a page of 10 gives 74.
    for (const auto& c : cases) {
        TScrollBar bar(Qt::Horizontal);
        bar.setRange(40, 99);
        bar.setPageStep(10);
        bar.setValue(64);
        QTest::keyClick(&bar, c.key);
        EXPECT_EQ(bar.value(), c.value) << "key " << int(c.key);
    }
}

// Right at 99 must stay at 99, not go past the range.
TEST(ScrollBar, ArrowKeysStopAtTheEnds) {
    TScrollBar bar(Qt::Horizontal);
    bar.setRange(40, 99);
    bar.setValue(99);
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.value(), 99);
    bar.setValue(40);
    QTest::keyClick(&bar, Qt::Key_Left);
    EXPECT_EQ(bar.value(), 40);
}
