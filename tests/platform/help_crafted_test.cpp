// The help viewer given help files made to hurt it: each opens to its topic or to the viewer's own
// refusal page, and the program goes on. The files are written by the test, scaled down where the
// fault shows at any size, and at each limit and just past it.

#include "help_folder.h"
#include "platform/help/check.h"

#include <QImage>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString HelpName = QStringLiteral("CRAFTED.HLP");
const QByteArray Head = "<html><body><h1><a name=\"contents\"></a>Contents</h1>";
const QByteArray Tail = "</body></html>";
const QString Refused = QStringLiteral("This help file cannot be shown");

QByteArray Nested(const QByteArray& open, const QByteArray& close, int depth) {
    return Head + open.repeated(depth) + "deep" + close.repeated(depth) + Tail;
}

// A help file of exactly size bytes.
QByteArray OfSize(qint64 size) {
    const QByteArray frame = Head + "<p></p>" + Tail;
    const qint64 text = size - frame.size();
    return Head + "<p>" + QByteArray("arrow ").repeated(text / 6) + QByteArray(text % 6, 'a') + "</p>" + Tail;
}

QByteArray Paragraph(const QByteArray& text) {
    return Head + "<p>" + text + "</p>" + Tail;
}

// One table of cells cells: with the table itself, cells + 1 count against the limit.
static_assert(37 * 27 + 1 == help::MaxTableCells && 27 <= help::MaxTableColumns && 25 <= help::MaxTableColumns);

// A table of rows of columns cells each.
QByteArray Table(int rows, int columns) {
    return Head + "<table>" + ("<tr>" + QByteArray("<td>a</td>").repeated(columns) + "</tr>").repeated(rows) +
           "</table>" + Tail;
}

// A table of rows of one cell spanning columns.
QByteArray Spanned(int rows, int columns) {
    return Head + "<table>" +
           ("<tr><td colspan=\"" + QByteArray::number(columns) + "\">a</td></tr>").repeated(rows) + "</table>" +
           Tail;
}

QByteArray RandomBytes(int size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator random(18);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

class CraftedHelp : public HelpFolder {
protected:
    HelpBrowser& Open(const QByteArray& html) {
        Write(HelpName, html);
        HelpBrowser& viewer = RealHelpViewer();
        EXPECT_TRUE(viewer.ShowHelp(HelpName, HELP_CONTENTS, 0));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.Window()));
        return viewer;
    }
    QLabel* Status() { return RealHelpViewer().Window()->findChild<QLabel*>(QStringLiteral("HelpStatus")); }
};

TEST_F(CraftedHelp, EachFileOpensAtItsTopicOrAtTheRefusalPage) {
    // The elements every file opens with: html, body.
    const int frame = 2;
    struct Row {
        const char* What;
        QByteArray Html;
        QString Reason; // empty: the topic is shown
    };
    const QString tooDeep = QStringLiteral("nested too deeply");
    const Row rows[] = {
        {"3,000 nested tables", Nested("<table><tr><td>", "</td></tr></table>", 3000), tooDeep},
        {"tables nested at the limit",
         Nested("<table><tr><td>", "</td></tr></table>", help::MaxTableDepth),
         {}},
        {"tables nested one past it",
         Nested("<table><tr><td>", "</td></tr></table>", help::MaxTableDepth + 1), tooDeep},
        {"tables at the limit whose cells HTML closes",
         Nested("<table><tr><td>", "", help::MaxTableDepth) + "</table>",
         {}},
        {"5,000 nested lists", Nested("<ul><li>", "</li></ul>", 5000), tooDeep},
        {"elements nested at the limit", Nested("<div>", "</div>", help::MaxDepth - frame), {}},
        {"elements nested one past it", Nested("<div>", "</div>", help::MaxDepth - frame + 1), tooDeep},
        {"10,000 unclosed tags", Nested("<b>", "", 10000), tooDeep},
        {"a word at the limit", Paragraph(QByteArray(help::MaxWordBytes, 'x')), {}},
        {"a word one past it", Paragraph(QByteArray(help::MaxWordBytes + 1, 'x')),
         QStringLiteral("longer than")},
        {"a word past it over inline elements",
         Paragraph(QByteArray(help::MaxWordBytes / 2, 'x') + "<b>" +
                   QByteArray(help::MaxWordBytes / 2 + 1, 'x') + "</b>"),
         QStringLiteral("longer than")},
        // 37 × 27 cells and the table make the limit; 40 × 25 and the table one past it.
        {"table cells at the limit", Table(37, 27), {}},
        {"table cells one past it", Table(40, 25), QStringLiteral("cells")},
        {"table columns at the limit", Table(1, help::MaxTableColumns), {}},
        {"table columns one past it", Table(1, help::MaxTableColumns + 1), QStringLiteral("columns")},
        // Qt's reader closes an item at the next item, but not from inside the item's paragraph: each
        // item nests in the one before.
        {"items in paragraphs, which Qt nests",
         Head + "<table><tr><td><ul>" + QByteArray("<li><p>item").repeated(10000) + "</ul></table>" + Tail,
         tooDeep},
        {"10,000 items and paragraphs Qt closes",
         Head + "<table><tr><td><ul>" + QByteArray("<li><p>item</p>").repeated(5000) + "</ul>" +
             QByteArray("<p>more").repeated(5000) + "</table>" + Tail,
         {}},
        // What Qt reads as markup where a browser would not: inside <xmp> and <textarea>, after a quote in
        // an unquoted value, after a blank behind '<', in an element browsers leave empty.
        {"elements nested inside xmp", Head + "<xmp>" + QByteArray("<div>").repeated(25000) + Tail, tooDeep},
        {"elements nested inside textarea", Head + "<textarea>" + QByteArray("<div>").repeated(25000) + Tail,
         tooDeep},
        {"a quote inside an unquoted value", Head + "<p x=a\">" + QByteArray("<b>").repeated(40000) + Tail,
         tooDeep},
        {"a word after a quote inside an unquoted value",
         Head + "<p x=a\">" + QByteArray(help::MaxWordBytes + 1, 'x') + Tail, QStringLiteral("longer than")},
        {"tags with a blank after '<'", Head + QByteArray("< b>").repeated(10000) + Tail, tooDeep},
        {"inputs, which Qt nests", Head + QByteArray("<input>").repeated(10000) + Tail, tooDeep},
        // Found by the help fuzzer: a cell's tag swallowed by a stray '<' leaves text outside the cells, and
        // Qt's reader then puts each table after it inside the last cell of the one before.
        {"tables after text outside the cells, which Qt nests",
         Head + "<table><tr><th>a</th></tr>t\n><r<td class=\"ui\">Help</td><td>x</td></tr></table>" +
             QByteArray("<p>p</p><table><tr><td>b</td></tr></table>").repeated(help::MaxTableDepth) + Tail,
         tooDeep},
        // Found by the help fuzzer: Qt lays a picture that is no picture at all, given only a width, out
        // in a cell for ever; the viewer gives every picture it refuses its sign.
        {"a missing picture given only a width, in a cell",
         Head + "<table><tr><td>x<img src=\"missing.png\" width=\"30\"></td></tr></table>" + Tail, {}},
        {"a clipboard fragment mark", Head + "<!-- <!--StartFragment--> -->" + Tail,
         QStringLiteral("not a help file")},
        // Spanned columns: one row, the grid at its limit and one past it (the table counts one more).
        {"a spanned grid at the limit", Spanned(37, 27), {}},
        {"a spanned grid one past it", Spanned(40, 25), QStringLiteral("cells")},
        {"spanned columns one past the limit", Spanned(1, help::MaxTableColumns + 1), QStringLiteral("columns")},
        {"thirty tables of two rows spanning 10,000 columns",
         Head + QByteArray("<table><tr><td colspan=\"10000\">a</td></tr><tr><td>b</td></tr></table>").repeated(30) + Tail,
         QStringLiteral("cells")},
        {"a row span past the rows",
         Head + "<table><tr><td rowspan=100000>a</td></tr></table>" + Tail, QStringLiteral("cells")},
        // Sizes from attributes and style: at what a screen shows, and past it.
        {"a picture as wide as a screen", Paragraph("<img width=\"4096\" height=\"10\">"), {}},
        {"a picture wider than a screen", Paragraph("<img width=\"100000000\" height=\"100000000\">"),
         QStringLiteral("larger than a screen")},
        {"a margin past a screen", Paragraph("<span>x</span><p style=\"margin-left: 100000px\">x</p>"),
         QStringLiteral("larger than a screen")},
        {"a table past a screen", Head + "<table width=\"1000000\"><tr><td>a</td></tr></table>" + Tail,
         QStringLiteral("larger than a screen")},
        {"cell padding past a screen", Head + "<table cellpadding=\"100000\"><tr><td>a</td></tr></table>" + Tail,
         QStringLiteral("larger than a screen")},
        {"type at the limit", Paragraph("<span style=\"font-size: 144pt\">x</span>"), {}},
        {"type past it", Paragraph("<span style=\"font-size: 145pt\">x</span>"),
         QStringLiteral("larger than a screen")},
        {"a file at the size limit", OfSize(help::MaxFileBytes), {}},
        {"a byte past the size limit", OfSize(help::MaxFileBytes + 1), QStringLiteral("too large")},
        // QTextBrowser would show it in a pop-up of its own and keep the page before in the view.
        {"a file that opens as Qt's pop-up text", "<qt type=\"detail\">" + Head + "<p>spine</p>" + Tail, {}},
        {"random bytes", RandomBytes(64 * 1024), QStringLiteral("not a help file")},
        {"random bytes after a tag", "<html>" + RandomBytes(64 * 1024), QStringLiteral("not a help file")},
        {"plain text", "Arrows are chosen by spine.\n", QStringLiteral("not a help file")},
        {"an empty file", "", QStringLiteral("empty")},
        {"blanks only", " \n\t\n", QStringLiteral("empty")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        HelpBrowser& viewer = Open(row.Html);
        EXPECT_TRUE(viewer.Window()->isVisible());
        const QString shown = viewer.Browser()->toPlainText();
        if (row.Reason.isEmpty()) {
            EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
            EXPECT_FALSE(shown.contains(Refused));
        } else {
            EXPECT_TRUE(viewer.TopicTitle().isEmpty());
            EXPECT_TRUE(shown.contains(Refused)) << shown.left(200).toStdString();
            EXPECT_TRUE(shown.contains(row.Reason)) << shown.left(400).toStdString();
            EXPECT_TRUE(shown.contains(Path(HelpName))) << shown.left(400).toStdString();
        }
    }
    // The viewer still reads a good file after all these.
    Open(Head + "<h2>After</h2>" + Tail);
    EXPECT_EQ(RealHelpViewer().TopicTitle(), QStringLiteral("Contents"));
}

TEST_F(CraftedHelp, TheShippedHelpFilesPassTheChecks) {
    for (const char* name : {"QUILLMAR.HLP", "QUILLMAR_fr.HLP", "QUILLMAR_de.HLP"}) {
        QFile shipped(QStringLiteral(QUILLMAR_HELP_FOLDER "/") + QLatin1String(name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(help::Check(shipped.readAll()), help::Fault::None) << name;
    }
}

// A link's fragment, a tooltip: what the file names is shown as plain text, never as rich text that
// would load a picture (from anywhere, even /dev/zero).
TEST_F(CraftedHelp, TextFromTheFileIsShownAsPlainText) {
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(Path(QStringLiteral("red.png"))));
    const QByteArray picture = "&lt;img src=&quot;" + Path(QStringLiteral("red.png")).toUtf8() + "&quot;&gt;";
    HelpBrowser& viewer = Open(Head + "<p><a href=\"#" + picture + "\">a link</a></p><p><span title=\"" +
                               picture + "\">a title</span></p>" + Tail);

    const QTextBlock link = viewer.Browser()->document()->findBlockByNumber(1);
    ASSERT_EQ(link.text(), QStringLiteral("a link"));
    QTextCursor at(link);
    at.movePosition(QTextCursor::NextCharacter);
    QTest::mouseClick(viewer.Browser()->viewport(), Qt::LeftButton, {},
                      viewer.Browser()->cursorRect(at).center());
    QLabel* status = Status();
    ASSERT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().contains(QStringLiteral("<img src=")));
    const QImage shown = status->grab().toImage();
    EXPECT_FALSE(shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(Qt::red));
    for (int x = 0; x < shown.width(); x += 4)
        ASSERT_NE(shown.pixelColor(x, shown.height() / 2), QColor(Qt::red)) << x;

    const QTextBlock title = link.next();
    ASSERT_EQ(title.text(), QStringLiteral("a title"));
    at = QTextCursor(title);
    at.movePosition(QTextCursor::NextCharacter);
    const QPoint over = viewer.Browser()->cursorRect(at).center();
    QHelpEvent tip(QEvent::ToolTip, over, viewer.Browser()->viewport()->mapToGlobal(over));
    QCoreApplication::sendEvent(viewer.Browser()->viewport(), &tip);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("&lt;img src=")));
    EXPECT_FALSE(QToolTip::text().contains(QStringLiteral("<img")));
    QToolTip::hideText();
}

// A FIFO named as a picture or a style sheet would block the program in open() for ever; a picture
// larger than a help file may be is not read. The viewer shows the topic with its sign for a picture
// it did not load.
TEST_F(CraftedHelp, PicturesAndStyleSheetsAreReadOnlyFromRegularFilesOfBoundedSize) {
    ASSERT_EQ(::mkfifo(Path(QStringLiteral("pipe.png")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path(QStringLiteral("pipe.css")).toLocal8Bit().constData(), 0600), 0);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(Path(QStringLiteral("red.png"))));
    QByteArray large;
    {
        QFile file(Path(QStringLiteral("red.png")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        large = file.readAll();
    }
    // A good picture with trailing bytes that take it past the limit.
    Write(QStringLiteral("large.png"), large + QByteArray(help::MaxFileBytes, '\0'));
    HelpBrowser& viewer = Open("<html><head><link rel=\"stylesheet\" href=\"pipe.css\"></head><body>"
                               "<h1><a name=\"contents\"></a>Contents</h1><p><img src=\"pipe.png\"></p>"
                               "<p><img src=\"large.png\"></p><p><img src=\"red.png\"></p>" +
                               Tail);
    EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
    const auto loaded = [&](const char* name) {
        const QVariant resource = viewer.Browser()->document()->resource(QTextDocument::ImageResource,
                                                                         QUrl(QString::fromLatin1(name)));
        const QImage image = resource.typeId() == QMetaType::QPixmap
                                 ? resource.value<QPixmap>().toImage()
                                 : QImage::fromData(resource.toByteArray());
        return image.size() == red.size() && image.pixelColor(1, 1) == QColor(Qt::red);
    };
    EXPECT_FALSE(loaded("pipe.png"));
    EXPECT_FALSE(loaded("large.png"));
    EXPECT_TRUE(loaded("red.png"));
}

// Pictures are decoded within a size for each and for all together, each file once whatever its
// address's query or fragment: forty addresses of a picture at the limit take its pixels once, a picture
// a row past the limit is refused, and so is the one that would take all past theirs.
TEST_F(CraftedHelp, PicturesAreDecodedOnceWithinTheirLimits) {
    const auto picture = [&](const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(Path(name)));
    };
    const int side = 2048;
    ASSERT_EQ(qint64(side) * side, help::MaxPicturePixels);
    picture(QStringLiteral("past.png"), side, side + 1);
    const int fill = static_cast<int>(help::MaxPicturesPixels / help::MaxPicturePixels);
    QByteArray html = Head + "<p>";
    for (int i = 0; i < fill + 1; ++i) {
        picture(QStringLiteral("at%1.png").arg(i), side, side);
        html += "<img src=\"at" + QByteArray::number(i) + ".png\" width=\"8\" height=\"8\">";
    }
    for (int i = 0; i < 40; ++i)
        html += "<img src=\"at0.png?" + QByteArray::number(i) + "#x\" width=\"8\" height=\"8\">";
    html += "<img src=\"past.png\" width=\"8\" height=\"8\"></p>" + Tail;
    HelpBrowser& viewer = Open(html);
    EXPECT_EQ(viewer.TopicTitle(), QStringLiteral("Contents"));
    const auto size = [&](const QString& name) {
        const QVariant resource = viewer.Browser()->document()->resource(QTextDocument::ImageResource, QUrl(name));
        return resource.value<QPixmap>().size();
    };
    for (int i = 0; i < fill; ++i)
        EXPECT_EQ(size(QStringLiteral("at%1.png").arg(i)), QSize(side, side)) << i;
    // The same decoding under every address.
    const QPixmap first = viewer.Browser()->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("at0.png"))).value<QPixmap>();
    for (int i = 0; i < 40; ++i) {
        const QPixmap again = viewer.Browser()->document()->resource(QTextDocument::ImageResource,
            QUrl(QStringLiteral("at0.png?%1#x").arg(i))).value<QPixmap>();
        EXPECT_EQ(again.cacheKey(), first.cacheKey()) << i;
    }
    EXPECT_NE(size(QStringLiteral("at%1.png").arg(fill)), QSize(side, side));
    EXPECT_NE(size(QStringLiteral("past.png")), QSize(side, side + 1));
}

// The help file itself as a FIFO: refused, never waited on.
TEST_F(CraftedHelp, AHelpFileThatIsAFifoIsNotWaitedOn) {
    ASSERT_EQ(::mkfifo(Path(HelpName).toLocal8Bit().constData(), 0600), 0);
    HelpBrowser& viewer = RealHelpViewer();
    ASSERT_TRUE(viewer.ShowHelp(HelpName, HELP_CONTENTS, 0));
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_TRUE(viewer.TopicTitle().isEmpty());
    const help::FileRead read = help::ReadRegularFile(Path(HelpName));
    EXPECT_EQ(read.Result, help::FileRead::Outcome::NotRegular);
}

} // namespace
