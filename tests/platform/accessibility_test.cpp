// The rules that name our controls for a screen reader and order what it reads.

#include "platform/accessibility.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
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

    const QStringList expected{"Heading", "Tall",    "Shaft0", "Model0", "Weight0", "Shaft1",
                               "Model1",  "Weight1", "Shaft2", "Model2", "Weight2"};
    EXPECT_EQ(Names(ReadingOrder(panel.findChildren<QWidget*>())), expected);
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

} // namespace
