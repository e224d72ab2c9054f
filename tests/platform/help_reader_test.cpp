// The help viewer as a screen reader finds it, in process: the frame named by its caption, the text as
// a document with its text, its links (named, jumping, focused by Tab) and its tables with their cells.
// The same tree on the real AT-SPI bus is tests/e2e/help_reader.py's.

#include "help_folder.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString HelpName = QStringLiteral("READER.HLP");

// A link split over two fragments, a table with a heading row and a link in a cell, and the topics the
// links lead to.
QByteArray ReaderHelpFile() {
    return "<html><body>"
           "<h1><a name=\"contents\"></a>Contents</h1>"
           "<p>Start at <a href=\"#context2\">the second topic</a> or at "
           "<a href=\"#context3\">the <b>third</b> one</a>.</p>"
           "<table border=\"1\"><tr><th>Shaft</th><th>Weight</th></tr>"
           "<tr><td>2114</td><td>285 grains, <a href=\"#context3\">why</a></td></tr>"
           "<tr><td>2213</td><td>310 grains</td></tr></table>"
           "<p>After the table, <a href=\"https://example.org/arrows\">the maker</a>.</p>"
           "<h1><a name=\"context2\"></a>Second topic</h1><p>Alpha.</p>"
           "<h1><a name=\"context3\"></a>Third topic</h1><p>Bravo.</p>"
           "</body></html>";
}

struct Seen {
    QAccessible::Role Role;
    QString Name;
    bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << '{' << seen.Role << ", \"" << seen.Name.toStdString() << "\"}";
}

std::vector<Seen> ChildrenOf(QAccessibleInterface* parent) {
    std::vector<Seen> seen;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        EXPECT_NE(child, nullptr) << i;
        if (!child)
            continue;
        // Each child knows its place.
        EXPECT_EQ(child->parent(), parent) << i;
        EXPECT_EQ(parent->indexOfChild(child), i);
        seen.push_back({child->role(), child->text(QAccessible::Name)});
    }
    return seen;
}

// The focused objects under an interface, depth first.
void FocusedUnder(QAccessibleInterface* node, std::vector<Seen>& focused) {
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) {
            if (child->state().focused)
                focused.push_back({child->role(), child->text(QAccessible::Name)});
            FocusedUnder(child, focused);
        }
}

class HelpReader : public HelpFolder {
protected:
    void SetUp() override {
        HelpFolder::SetUp();
        Write(HelpName, ReaderHelpFile());
    }
    HelpBrowser& Open(int command = HELP_CONTENTS, int data = 0) {
        HelpBrowser& viewer = RealHelpViewer();
        EXPECT_TRUE(viewer.ShowHelp(HelpName, command, data));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.Window()));
        return viewer;
    }
    static QAccessibleInterface* Document() {
        return QAccessible::queryAccessibleInterface(RealHelpViewer().Browser());
    }
};

TEST_F(HelpReader, TheWindowIsAFrameNamedByItsCaptionAndItsTextADocument) {
    HelpBrowser& viewer = Open();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(viewer.Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("READER.HLP - Help"));

    QAccessibleInterface* document = Document();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->role(), QAccessible::Document);
    EXPECT_EQ(document->text(QAccessible::Name), QStringLiteral("Help text"));
    EXPECT_TRUE(document->state().readOnly);
    // One character a position of the text, every break a line break.
    QAccessibleTextInterface* text = document->textInterface();
    ASSERT_NE(text, nullptr);
    const QTextDocument& shown = *viewer.Browser()->document();
    ASSERT_EQ(text->characterCount(), shown.characterCount() - 1);
    const QString all = text->text(0, text->characterCount());
    EXPECT_TRUE(all.startsWith(QStringLiteral("Contents\nStart at the second topic or at the third one.\n")))
        << all.left(80).toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Shaft\nWeight\n2114\n285 grains, why\n"))) << all.toStdString();
    for (const QChar mark : {QChar(QChar::ParagraphSeparator), QChar(0xfdd0), QChar(0xfdd1)})
        EXPECT_FALSE(all.contains(mark)) << int(mark.unicode());
    // The caret is the text cursor's; a line is read to its end.
    const int second = static_cast<int>(all.indexOf(QStringLiteral("the second topic")));
    text->setCursorPosition(second);
    EXPECT_EQ(viewer.Browser()->textCursor().position(), second);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(second, QAccessible::WordBoundary, &start, &end).trimmed(),
              QStringLiteral("the"));
    EXPECT_EQ(text->textAtOffset(second, QAccessible::LineBoundary, &start, &end).trimmed(),
              QStringLiteral("Start at the second topic or at the third one."));
}

TEST_F(HelpReader, LinksAndTablesAreObjectsInTheTextsOrder) {
    Open();
    QAccessibleInterface* document = Document();
    ASSERT_NE(document, nullptr);
    const std::vector<Seen> top = {{QAccessible::Link, QStringLiteral("the second topic")},
                                   {QAccessible::Link, QStringLiteral("the third one")},
                                   {QAccessible::Table, QStringLiteral("Shaft, Weight")},
                                   {QAccessible::Link, QStringLiteral("the maker")}};
    EXPECT_EQ(ChildrenOf(document), top);
    ASSERT_EQ(document->childCount(), 4);
    // A link out of the help says where it leads.
    EXPECT_EQ(document->child(0)->text(QAccessible::Description), QString());
    EXPECT_EQ(document->child(3)->text(QAccessible::Description),
              QStringLiteral("https://example.org/arrows"));

    QAccessibleInterface* link = document->child(0);
    ASSERT_NE(link->actionInterface(), nullptr);
    EXPECT_EQ(link->actionInterface()->actionNames(), QStringList{QStringLiteral("jump")});
    EXPECT_TRUE(link->state().focusable);
    EXPECT_TRUE(document->rect().contains(link->rect().center()));

    // The table row by row, a cell named by its text and holding its link.
    QAccessibleInterface* table = document->child(2);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 2);
    const std::vector<Seen> cells = {
        {QAccessible::Cell, QStringLiteral("Shaft")}, {QAccessible::Cell, QStringLiteral("Weight")},
        {QAccessible::Cell, QStringLiteral("2114")},  {QAccessible::Cell, QStringLiteral("285 grains, why")},
        {QAccessible::Cell, QStringLiteral("2213")},  {QAccessible::Cell, QStringLiteral("310 grains")}};
    EXPECT_EQ(ChildrenOf(table), cells);
    QAccessibleInterface* weight = grid->cellAt(1, 1);
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight, table->child(3));
    QAccessibleTableCellInterface* cell = weight->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 1);
    EXPECT_EQ(cell->columnIndex(), 1);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells().front()->text(QAccessible::Name), QStringLiteral("Weight"));
    EXPECT_EQ(ChildrenOf(weight), (std::vector<Seen>{{QAccessible::Link, QStringLiteral("why")}}));

    // Another file read: the objects are the new text's.
    Write(HelpName, "<html><body><h1><a name=\"contents\"></a>Other</h1>"
                    "<p><a href=\"#contents\">only link</a></p></body></html>");
    Open();
    EXPECT_EQ(ChildrenOf(Document()), (std::vector<Seen>{{QAccessible::Link, QStringLiteral("only link")}}));
}

// A table headed by its first column is named by those headings, each once, and each of its cells is
// headed by its row's first cell; a table headed by its first row heads every column, the first cell
// of a column too, since a reader asks for a column's heading by that cell. Once the viewer is closed,
// nothing of its text is shown.
TEST_F(HelpReader, TablesAreNamedAndHeadedByTheirHeadingCells) {
    Write(HelpName, "<html><body><h1><a name=\"contents\"></a>Contents</h1>"
                    "<table border=\"1\"><tr><th>Bow weight</th><td>40-44</td><td>45-49</td></tr>"
                    "<tr><th>Band</th><td>0</td><td>1</td></tr>"
                    "<tr><th>Bow weight</th><td>50-54</td><td>55-59</td></tr></table>"
                    "<table border=\"1\"><tr><th>Shaft</th><th>Weight</th></tr>"
                    "<tr><td>2114</td><td>285</td></tr></table></body></html>");
    HelpBrowser& viewer = Open();
    QAccessibleInterface* document = Document();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->childCount(), 2);
    QAccessibleTableInterface* rows = document->child(0)->tableInterface();
    QAccessibleTableInterface* columns = document->child(1)->tableInterface();
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(document->child(0)->text(QAccessible::Name), QStringLiteral("Bow weight, Band"));
    EXPECT_EQ(document->child(1)->text(QAccessible::Name), QStringLiteral("Shaft, Weight"));

    const auto names = [](const QList<QAccessibleInterface*>& cells) {
        QStringList named;
        for (QAccessibleInterface* cell : cells)
            named << cell->text(QAccessible::Name);
        return named;
    };
    QAccessibleTableCellInterface* band = rows->cellAt(1, 2)->tableCellInterface();
    EXPECT_EQ(names(band->rowHeaderCells()), QStringList{QStringLiteral("Band")});
    EXPECT_TRUE(band->columnHeaderCells().isEmpty());
    EXPECT_EQ(rows->rowDescription(2), QStringLiteral("Bow weight"));
    for (int column = 0; column < 2; ++column) {
        QAccessibleTableCellInterface* first = columns->cellAt(0, column)->tableCellInterface();
        EXPECT_EQ(names(first->columnHeaderCells()), QStringList{columns->columnDescription(column)});
        EXPECT_TRUE(first->rowHeaderCells().isEmpty());
    }
    EXPECT_EQ(names(columns->cellAt(1, 1)->tableCellInterface()->columnHeaderCells()),
              QStringList{QStringLiteral("Weight")});

    QAccessibleInterface* cell = columns->cellAt(1, 0);
    EXPECT_FALSE(cell->state().invisible);
    EXPECT_FALSE(cell->state().offscreen);
    viewer.Window()->close();
    EXPECT_TRUE(cell->state().invisible);
    EXPECT_TRUE(cell->state().offscreen);
}

TEST_F(HelpReader, ALinksJumpGoesWhereAClickGoes) {
    HelpBrowser& viewer = Open();
    struct Row {
        int Link;
        QString Topic;
    };
    for (const Row& row : {Row{0, QStringLiteral("Second topic")}, Row{1, QStringLiteral("Third topic")}}) {
        SCOPED_TRACE(row.Topic.toStdString());
        viewer.Contents();
        QAccessibleInterface* link = Document()->child(row.Link);
        ASSERT_NE(link, nullptr);
        link->actionInterface()->doAction(QStringLiteral("jump"));
        // A jump comes after the reader's call has returned.
        EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
        QTRY_COMPARE(viewer.TopicTitle(), row.Topic);
    }
    viewer.Back();
    EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
}

TEST_F(HelpReader, TabOntoALinkGivesThatLinkTheFocus) {
    HelpBrowser& viewer = Open();
    QTextBrowser* browser = viewer.Browser();
    browser->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.Window()));
    ASSERT_TRUE(browser->hasFocus());
    // Each Tab moves the focus to the next link, in a cell too; the document around it is not focused.
    // (The focus event each Tab sends is checked on the bus, by tests/e2e/help_reader.py.)
    for (const QString& link : {QStringLiteral("the second topic"), QStringLiteral("the third one"),
                                QStringLiteral("why"), QStringLiteral("the maker")}) {
        SCOPED_TRACE(link.toStdString());
        QTest::keyClick(browser, Qt::Key_Tab);
        std::vector<Seen> focused;
        FocusedUnder(Document(), focused);
        EXPECT_EQ(focused, (std::vector<Seen>{{QAccessible::Link, link}}));
        EXPECT_FALSE(Document()->state().focused);
        // The link's mark is its focus, not a selection a reader would announce.
        EXPECT_EQ(Document()->textInterface()->selectionCount(), 0);
    }
    // Past the last link of the topic, the focus leaves the text.
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_FALSE(browser->hasFocus());
    std::vector<Seen> focused;
    FocusedUnder(Document(), focused);
    EXPECT_TRUE(focused.empty());
}

// Tab and Shift+Tab walk every link of the topic read, those out of view too, each scrolled into view,
// and no link of another topic; leaving the text leaves the caret at the last link reached, so that
// Shift+Tab comes back to it.
TEST_F(HelpReader, TabWalksEveryLinkOfTheTopicAndKeepsThePlace) {
    QByteArray file = "<html><body><h1><a name=\"contents\"></a>Contents</h1>"
                      "<p><a href=\"#context2\">first</a></p>";
    for (const char* link : {"far", "farther"}) {
        for (int line = 0; line < 60; ++line)
            file += "<p>A line to read.</p>";
        file += QByteArray("<p><a href=\"#context3\">") + link + "</a></p>";
    }
    file += "<h2>Under it</h2><p><a href=\"#context2\">below</a></p>"
            "<h1><a name=\"context2\"></a>Second topic</h1><p><a href=\"#contents\">elsewhere</a></p>"
            "<h1><a name=\"context3\"></a>Third topic</h1><p>Bravo.</p></body></html>";
    Write(HelpName, file);
    HelpBrowser& viewer = Open();
    QTextBrowser* browser = viewer.Browser();
    browser->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.Window()));
    ASSERT_TRUE(browser->hasFocus());

    const auto focusedLink = [] {
        std::vector<Seen> focused;
        FocusedUnder(Document(), focused);
        return focused.size() == 1 ? focused.front().Name : QString();
    };
    // The focused link's part of the text is in view.
    const auto linkInView = [browser] {
        QTextCursor start = browser->textCursor();
        start.setPosition(start.selectionStart());
        QTextCursor end = browser->textCursor();
        end.setPosition(end.selectionEnd());
        return browser->viewport()->rect().contains(browser->cursorRect(start)) &&
               browser->viewport()->rect().contains(browser->cursorRect(end));
    };
    const QStringList links = {"first", "far", "farther", "below"};
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        QTest::keyClick(browser, Qt::Key_Tab);
        EXPECT_EQ(focusedLink(), link);
        EXPECT_TRUE(linkInView());
    }
    const int place = browser->verticalScrollBar()->value();
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_FALSE(browser->hasFocus());
    EXPECT_FALSE(browser->textCursor().hasSelection());
    EXPECT_EQ(browser->verticalScrollBar()->value(), place);

    // Back from the next control, and on backwards to the first link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(browser->hasFocus());
    for (auto link = links.crbegin(); link != links.crend(); ++link) {
        SCOPED_TRACE(link->toStdString());
        QTest::keyClick(browser, Qt::Key_Backtab);
        EXPECT_EQ(focusedLink(), *link);
        EXPECT_TRUE(linkInView());
    }
    EXPECT_LT(browser->verticalScrollBar()->value(), place);
}

} // namespace
