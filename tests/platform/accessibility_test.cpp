// The rules that name our controls for a screen reader and order what it reads, and the focus ring of
// the controls whose look shows no focus.

#include "platform/accessibility.h"
#include "platform/drawtext.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/scrollbar.h"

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
    InstallAccessibility();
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
    InstallAccessibility();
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
}

// A control is named by the label whose focus control it is, wherever the two lie; the name follows
// the label's caption, a name the program gave stays, and a label that names another control lets
// go of the first.
TEST(Accessibility, ControlsAreNamedByTheLabelThatIsTheirBuddy) {
    InstallAccessibility();
    QWidget window;
    TPanel panel(&window, "Panel", 0, 0, 300, 100);
    TLabel heading(&panel, "Heading", 16, 8, "Choice your &Bow type:");
    TLabel echo(&panel, "Echo", 164, 4, "64 Lbs");
    // The list lies on the window, over the panel, not on it.
    TListBox list(&window, "List", 308, 128, 230, 50, {"Recurve"});
    QScrollBar bar(Qt::Horizontal, &panel);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&list)->text(QAccessible::Name), "");

    heading.SetFocusControl(&list);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&list)->text(QAccessible::Name), "Choice your Bow type:");
    heading.SetCaption("Bow &type:");
    EXPECT_EQ(list.accessibleName(), "Bow type:");

    heading.SetFocusControl(&bar);
    EXPECT_EQ(list.accessibleName(), "");
    EXPECT_EQ(bar.accessibleName(), "Bow type:");

    bar.setAccessibleName("Weight");
    heading.SetCaption("Other");
    EXPECT_EQ(bar.accessibleName(), "Weight");

    // A panel is named by its caption, or by the name the window gives it; never by a label on it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Name), "");
    panel.setAccessibleName("Bow type");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Name), "Bow type");
    panel.SetCaption("&Kind");
    panel.setAccessibleName(QString());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Name), "Kind");
}

// A list says in its description whether an item is chosen, beside its hint.
TEST(Accessibility, AListWithNoItemChosenSaysSo) {
    InstallAccessibility();
    QWidget window;
    TListBox list(&window, "List", 0, 0, 100, 80, {"1", "2"});
    list.SetHint("Click on one number!");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&list)->text(QAccessible::Description),
              "No item chosen. Click on one number!");
    list.SetItemIndex(1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&list)->text(QAccessible::Description),
              "Click on one number!");
    list.SetItemIndex(-1);
    EXPECT_EQ(list.accessibleDescription(), "No item chosen. Click on one number!");
}

// A panel showing a chart is a table of the rows that hold any text, under its headers; a label of it
// asked before the panel became a table is a cell all the same.
TEST(Accessibility, APanelShowingAChartIsATableOfItsFilledRows) {
    InstallAccessibility();
    QWidget window;
    TPanel panel(&window, "Chart", 0, 0, 200, 200);
    QList<QWidget*> headers;
    for (const char* header : {"Shaft", "Model", "Weight"})
        headers << new TLabel(&panel, header, 0, 0, header);
    QList<QList<QWidget*>> rows;
    const char* cells[3][3] = {{"2114", "XX75", "285"}, {"", "", ""}, {"", "XX78", ""}};
    for (int row = 0; row < 3; ++row) {
        rows.push_back({});
        for (int column = 0; column < 3; ++column)
            rows.back() << new TLabel(&panel, QString("Cell%1%2").arg(row).arg(column), 60 * column,
                                      20 + 20 * row, cells[row][column]);
    }
    QAccessibleInterface* early = QAccessible::queryAccessibleInterface(rows[0][0]);
    EXPECT_EQ(early->role(), QAccessible::StaticText);
    panel.SetTable(headers, rows, "grains");

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_EQ(node->role(), QAccessible::Table);
    QAccessibleTableInterface* table = node->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(2), "Weight");
    EXPECT_EQ(table->rowDescription(0), "2114, XX75, 285 grains");
    EXPECT_EQ(table->rowDescription(1), ", XX78, ");
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), "XX78");
    EXPECT_EQ(table->cellAt(2, 0), nullptr);

    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children << node->child(i)->text(QAccessible::Name);
    EXPECT_EQ(children, QStringList({"Shaft", "Model", "Weight", "2114", "XX75", "285", "", "XX78", ""}));

    EXPECT_EQ(early->role(), QAccessible::Cell);
    QAccessibleTableCellInterface* cell = early->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 0);
    EXPECT_EQ(cell->columnIndex(), 0);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name), "Shaft");
    EXPECT_EQ(cell->table(), node);
    EXPECT_EQ(cell->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rows[2][1])->tableCellInterface()->rowIndex(), 1);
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
// scroll bar; it goes with the focus, and a list whose item is chosen shows the item's own.
TEST(Accessibility, TheFocusRingMarksControlsThatShowNoFocus) {
    QWidget window;
    window.resize(300, 200);
    TListBox list(&window, "List", 10, 10, 100, 80, {"1", "2", "3"});
    TScrollBar bar(Qt::Horizontal, &window);
    bar.setGeometry(150, 10, 120, 17);
    bar.setFocusPolicy(Qt::StrongFocus);
    QLineEdit other(&window);
    other.setGeometry(150, 50, 80, 21);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (QWidget* control : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&bar)}) {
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
