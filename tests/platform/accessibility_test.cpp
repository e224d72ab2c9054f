// The rules that name our controls for a screen reader and order what it reads.

#include "platform/accessibility.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets)
        names << widget->objectName();
    return names;
}

TEST(Accessibility, CaptionsAreReadWithoutTheirAccelerator) {
    const std::pair<QString, QString> cases[] = {
        {"&Help", "Help"}, {"C&ompute", "Compute"}, {"Fish && Chips", "Fish & Chips"}, {"End&", "End"},
        {"", ""},          {"&&&Both", "&Both"},
    };
    for (const auto& [caption, read] : cases)
        EXPECT_EQ(ReadableCaption(caption), read) << caption.toStdString();

    QWidget window;
    TLabel label(&window, "Label", 0, 0, "&Arrow Length:");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), "Arrow Length:");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::StaticText);
    label.SetShowAccelChar(false);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), "&Arrow Length:");
}

// A chart created column by column reads row by row, its heading first; a taller label that starts
// higher on a line still reads after the one to its left.
TEST(Accessibility, ChildrenReadLineByLineFromTheLeft) {
    QWidget window;
    TPanel panel(&window, "Panel", 0, 0, 300, 200);
    for (const char* column : {"Weight", "Model", "Shaft"})
        for (int row = 2; row >= 0; --row) {
            const int left = QStringLiteral("ShaftModelWeight").indexOf(QLatin1String(column)) * 10;
            auto* label =
                new TLabel(&panel, QString("%1%2").arg(column).arg(row), left, 40 + 28 * row, column);
            label->resize(40, 13);
        }
    auto* tall = new TLabel(&panel, "Tall", 120, 4, "64 Lbs");
    tall->resize(60, 20);
    auto* heading = new TLabel(&panel, "Heading", 10, 8, "Chart:");
    heading->resize(60, 13);
    // A frame with nothing on it is not read.
    new TPanel(&panel, "Frame", 200, 100, 50, 50);

    const QStringList expected{"Heading", "Tall",    "Shaft0", "Model0", "Weight0", "Shaft1",
                               "Model1",  "Weight1", "Shaft2", "Model2", "Weight2"};
    QList<QWidget*> children = panel.findChildren<QWidget*>();
    children.removeOne(panel.findChild<QWidget*>("Frame"));
    EXPECT_EQ(Names(ReadingOrder(children)), expected);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_EQ(node->childCount(), expected.size());
    for (int i = 0; i < node->childCount(); ++i)
        EXPECT_EQ(node->child(i)->object()->objectName(), expected[i]);
    EXPECT_EQ(node->indexOfChild(QAccessible::queryAccessibleInterface(tall)), 1);
    EXPECT_EQ(node->text(QAccessible::Name), "Chart:");
}

TEST(Accessibility, InputControlsTakeThePanelsCaptionOrTheLabelBesideThem) {
    QWidget window;
    window.resize(600, 400);

    // A heading and an echo above a scroll bar: the heading, leftmost of the nearest line above.
    TPanel weight(&window, "Weight", 0, 0, 300, 60);
    TLabel heading(&weight, "Heading", 16, 8, "Choice your Bow Weight:");
    TLabel echo(&weight, "Echo", 164, 4, "64 Lbs");
    echo.setFont(QFont(echo.font().family(), 16));
    QScrollBar bar(Qt::Horizontal, &weight);
    bar.setGeometry(12, 28, 280, 20);
    EXPECT_EQ(ControlCaption(&bar), "Choice your Bow Weight:");

    // A panel's own caption comes first.
    weight.SetCaption("&Weight");
    EXPECT_EQ(ControlCaption(&bar), "Weight");

    // A list lying on the window over a panel is named from that panel.
    TPanel type(&window, "Type", 300, 100, 250, 90);
    TLabel typeHeading(&type, "TypeHeading", 16, 8, "Choice your Bow type:");
    TListBox list(&window, "List", 308, 128, 230, 50, {"Recurve"});
    EXPECT_EQ(ControlCaption(&list), "Choice your Bow type:");

    // An answer field takes the label to its left on its line, not one further left or above.
    TPanel answer(&window, "Answer", 0, 200, 300, 60);
    TLabel above(&answer, "Above", 10, 4, "Result");
    TLabel far(&answer, "Far", 10, 24, "SHAFT:");
    TLabel near(&answer, "Near", 150, 24, "SPINE:");
    QLineEdit edit(&answer);
    edit.setGeometry(196, 22, 50, 21);
    EXPECT_EQ(ControlCaption(&edit), "SPINE:");

    // Nothing to take a name from.
    QLineEdit lone(&window);
    lone.setGeometry(0, 300, 50, 21);
    EXPECT_EQ(ControlCaption(&lone), "");
}

// Black dots over white all along the top and bottom rows of the ring.
bool Dotted(const QImage& image, const QRect& ring) {
    for (const int y : {ring.top(), ring.bottom()}) {
        int black = 0;
        for (int x = ring.left(); x <= ring.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour != QColor(Qt::white) && colour != QColor(Qt::black))
                return false;
            black += colour == QColor(Qt::black);
        }
        if (black < ring.width() / 3 || black > 2 * ring.width() / 3)
            return false;
    }
    return true;
}

// The ring shows the focus where the control's own look does not: a list with no item chosen, a
// read-only edit; it goes with the focus, and a list whose item is chosen shows the item's own.
TEST(Accessibility, TheFocusRingMarksControlsThatShowNoFocus) {
    QWidget window;
    window.resize(300, 200);
    TListBox list(&window, "List", 10, 10, 100, 80, {"1", "2", "3"});
    QLineEdit edit(&window);
    edit.setGeometry(150, 10, 80, 21);
    edit.setReadOnly(true);
    edit.setFrame(false);
    edit.setText("11/32");
    QLineEdit other(&window);
    other.setGeometry(150, 50, 80, 21);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (QWidget* control : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&edit)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        other.setFocus();
        const QImage without = control->grab().toImage();
        control->setFocus();
        const QImage with = control->grab().toImage();
        EXPECT_NE(with, without);
        const QWidget* ringed = control == &list ? list.viewport() : control;
        EXPECT_TRUE(Dotted(with, QRect(ringed->mapTo(control, QPoint(0, 0)), ringed->size())));
        other.setFocus();
        EXPECT_EQ(control->grab().toImage(), without);
    }

    // The list's current item shows the focus itself: no ring.
    list.SetItemIndex(0);
    list.setFocus();
    EXPECT_FALSE(Dotted(list.grab().toImage(), list.viewport()->geometry()));
}

} // namespace
