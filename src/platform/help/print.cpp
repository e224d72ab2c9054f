#include "platform/help/print.h"

#include "platform/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace help {

namespace {

// The printed topic, in dots at the printer's 300 dpi.
constexpr int PrintDotsPerInch = 300;
constexpr int PrintLeft = 75;
constexpr int PrintTop = 75;
constexpr int PrintWidth = 2250; // 7.5 inches: inside the printable width of A4 and of Letter
constexpr int PrintPointSize = 10;

// One line of a printed topic, in dots from the topic's top-left corner.
struct PrintLine {
    int X, Y, Height;
    QString Text;
    TFont Font;
};

// Lays the part of the document between start and end out at the printer's resolution and width and
// reads its lines back, top to bottom and left to right (table cells row by row).
std::vector<PrintLine> LayOutForPrinting(QTextDocument& source, int start, int end) {
    QTextCursor selection(&source);
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);

    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = qRound(PrintDotsPerInch / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    QTextDocument page;
    page.documentLayout()->setPaintDevice(&device);
    // The page's type in points, so that it scales to the printer: the screen's is set in pixels.
    QFont type = source.defaultFont();
    type.setPointSize(PrintPointSize);
    page.setDefaultFont(type);
    page.setDocumentMargin(0);
    QTextCursor(&page).insertFragment(selection.selection());
    page.setTextWidth(PrintWidth);

    std::vector<PrintLine> lines;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF corner = page.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            text.remove(QChar::ObjectReplacementCharacter).remove(QChar::LineSeparator);
            text.replace(QChar::Nbsp, QLatin1Char(' '));
            if (text.trimmed().isEmpty())
                continue;
            // The font the line was laid out in: that of most of its glyphs.
            TFont font{type.family(), PrintPointSize};
            const QList<QGlyphRun> runs = layout->glyphRuns(line.textStart(), line.textLength());
            const auto most =
                std::max_element(runs.begin(), runs.end(), [](const QGlyphRun& a, const QGlyphRun& b) {
                    return a.glyphIndexes().size() < b.glyphIndexes().size();
                });
            if (most != runs.end()) {
                const QRawFont raw = most->rawFont();
                font.Name = raw.familyName();
                font.Size = std::max(1, qRound(raw.pixelSize() * 72.0 / PrintDotsPerInch));
            }
            lines.push_back({qRound(corner.x() + line.x()), qRound(corner.y() + line.y()),
                             qCeil(line.height()), text.trimmed(), font});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PrintLine& a, const PrintLine& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    return lines;
}

} // namespace

void PrintSection(QTextDocument& document, int start, int end) {
    const std::vector<PrintLine> lines = LayOutForPrinting(document, start, end);
    const QString notice = PrintJob([&lines](TPrinter& printer) {
        const int bottom = printer.PageHeight() - PrintTop;
        int pageTop = 0; // the topic's y at the top of the page
        for (const PrintLine& line : lines) {
            if (line.Y + line.Height - pageTop + PrintTop > bottom && line.Y > pageTop) {
                printer.NewPage();
                pageTop = line.Y;
            }
            printer.Canvas().Font = line.Font;
            printer.Canvas().TextOut(PrintLeft + line.X, PrintTop + line.Y - pageTop, line.Text);
        }
    });
    // Queued on a paused printer: the reader must know it will not come out yet.
    if (!notice.isEmpty())
        ShowPrintNotice(notice);
}

} // namespace help
