/*
 * Implements a printer that records print jobs for tests. BeginDoc opens a job at page 1, NewPage
 * moves to the next page, EndDoc closes the job and returns Notice, and Abort closes it without
 * printing. RefuseAt makes one chosen operation throw EPrinter, with Refusal as its text or, when
 * Refusal is empty, a text naming the operation. DrawText and DrawDocument store each call with
 * the page it fell on, and DocumentLines lays those documents out again to report the lines each
 * part shows.
 */
#include "recorders.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

namespace {

const QString NoJob = QStringLiteral("No print job is open");

} // namespace

// A second BeginDoc throws before the refusal check, so no counter moves. A refused BeginDoc
// leaves the job closed, so every later call throws NoJob.
void TRecordingPrinter::BeginDoc() {
    if (open_)
        throw EPrinter(QStringLiteral("A print job is already open: wait until it is printed"));
    if (RefuseAt == Refuse::BeginDoc)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer refused the print job") : Refusal);
    open_ = true;
    ++Begun;
    page_ = 1;
    ++Pages;
}

// page_ counts within one job, Pages over all jobs: BeginDoc, NewPage, EndDoc, then BeginDoc gives
// page_ 1 and Pages 3.
void TRecordingPrinter::NewPage() {
    if (!open_)
        throw EPrinter(NoJob);
    if (RefuseAt == Refuse::NewPage)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer could not start a new page")
                                         : Refusal);
    ++page_;
    ++Pages;
}

QString TRecordingPrinter::EndDoc() {
    if (!open_)
        throw EPrinter(NoJob);
    // A refused EndDoc leaves the job open, so a following Abort counts it in Aborted.
    if (RefuseAt == Refuse::EndDoc)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer could not print the job") : Refusal);
    open_ = false;
    ++Ended;
    return Notice;
}

// Never throws, and counts only a job that was open: a second Abort adds nothing.
void TRecordingPrinter::Abort() {
    if (open_)
        ++Aborted;
    open_ = false;
}

void TRecordingPrinter::DrawText(int x, int y, const QString& text, const TFont& font) {
    if (!open_)
        throw EPrinter(NoJob);
    // The index is the number of texts already kept: with RefuseAtText 2, the third call throws
    // and Texts keeps two entries. Since Texts then stays at two, every later call throws too.
    if (RefuseAt == Refuse::TextOut && static_cast<int>(Texts.size()) == RefuseAtText)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer stopped") : Refusal);
    Texts.push_back({x, y, text, font, page_});
}

void TRecordingPrinter::DrawDocument(int x, int y, std::shared_ptr<QTextDocument> document,
                                     const QRect& part) {
    if (!open_)
        throw EPrinter(NoJob);
    // Works like RefuseAtText, counted over Documents.
    if (RefuseAt == Refuse::Draw && static_cast<int>(Documents.size()) == RefuseAtDocument)
        throw EPrinter(Refusal.isEmpty() ? QStringLiteral("The printer stopped") : Refusal);
    Documents.push_back({x, y, std::move(document), part, page_});
}

std::vector<TRecordingPrinter::Line> TRecordingPrinter::DocumentLines() const {
    std::vector<Line> all;
    for (const Document& drawn : Documents) {
        QTextDocument& document = *drawn.Document;
        // The resolution the document was laid out at, to tell its type's size in points.
        const QPaintDevice* device = document.documentLayout()->paintDevice();
        // A document with no paint device is taken as laid out at 96 dpi.
        const qreal dpi = device ? device->logicalDpiY() : 96;
        std::vector<Line> lines;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            const QPointF corner = document.documentLayout()->blockBoundingRect(block).topLeft();
            const bool inTable = QTextCursor(block).currentTable() != nullptr;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QRectF place = line.naturalTextRect().translated(corner);
                // A line belongs to the part by its top alone. A line that starts inside the part
                // but runs past its bottom is kept, with Whole false.
                if (place.top() < drawn.Part.top() || place.top() >= drawn.Part.top() + drawn.Part.height())
                    continue;
                QString text = block.text().mid(line.textStart(), line.textLength());
                // Inline object markers and line separators are dropped, and no-break spaces
                // become plain spaces, so that the text compares as written.
                text.remove(QChar::ObjectReplacementCharacter).remove(QChar::LineSeparator);
                text.replace(QChar::Nbsp, QLatin1Char(' '));
                if (text.trimmed().isEmpty())
                    continue;
                // Moves the line from document to page coordinates: with the part's top at 500,
                // the line's top at 520 and the part drawn at Y 100, the line gets Y 120. Whole
                // allows half a dot of overrun.
                Line printed{text.trimmed(),
                             qRound(drawn.X + place.left() - drawn.Part.left()),
                             qRound(drawn.Y + place.top() - drawn.Part.top()),
                             qCeil(place.height()),
                             drawn.Page,
                             {},
                             0,
                             false,
                             false,
                             place.bottom() <= drawn.Part.top() + drawn.Part.height() + 0.5,
                             inTable};
                // The type of most of its glyphs.
                const QList<QGlyphRun> runs = layout->glyphRuns(line.textStart(), line.textLength());
                // Takes the run with the most glyphs, and the first of several equal ones. A line
                // with no runs keeps an empty family and Size 0.
                const auto most =
                    std::max_element(runs.begin(), runs.end(), [](const QGlyphRun& a, const QGlyphRun& b) {
                        return a.glyphIndexes().size() < b.glyphIndexes().size();
                    });
                if (most != runs.end()) {
                    const QRawFont raw = most->rawFont();
                    printed.Family = raw.familyName();
                    // Converts pixels to points: a 50-pixel font laid out at 300 dpi gives
                    // qRound(12.0), which is 12.
                    printed.Size = qRound(raw.pixelSize() * 72.0 / dpi);
                    // DemiBold or heavier counts as bold, and any style other than normal counts
                    // as italic.
                    printed.Bold = raw.weight() >= QFont::DemiBold;
                    printed.Italic = raw.style() != QFont::StyleNormal;
                }
                lines.push_back(printed);
            }
        }
        // Sorts each part on its own, so parts stay in drawing order. For equal Y and X, the
        // stable sort keeps block order.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Line& a, const Line& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

bool RecordingHelpViewer::ShowHelp(const QString& helpFile, int command, int data) {
    Requests.push_back({helpFile, command, data});
    // Every request is accepted.
    return true;
}
