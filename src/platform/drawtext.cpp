/*
 * Lays out and draws text under the DT_ flags. Prepare takes the '&' prefixes out and marks the
 * characters to underline. Measure gives widths with tabs moved to stops eight average characters
 * apart. BreakLines cuts the prepared text into lines at line ends and, with word breaking,
 * between words. LineX places each line by its alignment. MeasureText and DrawText both go through
 * these steps, so a measured size matches what is drawn at the same width and flags. The file also
 * narrows fonts to fit, reads captions without their accelerator marks, and tells a screen reader
 * when a caption changes.
 */
#include "platform/drawtext.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// A slice of the prepared text; its offsets index Prepared::text and Prepared::underline alike.
struct Line {
    int start;
    int length;
};

// The text as drawn: prefixes taken out, each character marked when it is underlined.
struct Prepared {
    QString text;
    // One entry per character of text, so underline[i] belongs to text[i].
    std::vector<bool> underline;
};

// Example: "&File && E&xit" gives "File & Exit" with underlines at 0 (F) and 8 (x); the "&&" pair
// gives an unmarked '&'.
Prepared Prepare(const QString& text, unsigned flags) {
    Prepared out;
    const bool prefix = !(flags & DT_NOPREFIX);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        bool mark = false;
        if (prefix && c == u'&') {
            // A lone '&' at the end draws nothing; "&&" draws one '&'; "&x" underlines x.
            if (++i >= text.size())
                break;
            c = text[i];
            mark = c != u'&';
        }
        // The line ends have already passed the prefix step, so under DT_SINGLELINE "&\n"
        // underlines the blank it becomes.
        if ((flags & DT_SINGLELINE) && (c == u'\n' || c == u'\r'))
            c = u' ';
        out.text += c;
        out.underline.push_back(mark);
    }
    return out;
}

// Keeps a reference to the metrics, so it must not outlive them; both callers build it from
// metrics that live through the whole call.
class Measure {
public:
    Measure(const QFontMetrics& metrics, unsigned flags)
        : metrics_(metrics), expand_(flags & DT_EXPANDTABS),
          tab_(std::max(1, 8 * metrics.averageCharWidth())) {}

    // Width of text[start, start + length) from the line's start, tabs going to the next stop.
    int Width(const QString& text, int start, int length) const {
        // Measures each run between tabs and moves x to the next stop after each tab. Example with
        // 48-pixel stops: "ab\tc" with "ab" 13 wide gives x = 48 before c; at x = 48 exactly a tab
        // goes on to 96. Without DT_EXPANDTABS a tab is measured by the font like any character.
        int x = 0;
        int segment = start;
        const int end = start + length;
        // Runs to end inclusive so that the last run is measured at i == end.
        for (int i = start; i <= end; ++i) {
            if (i == end || (expand_ && text[i] == u'\t')) {
                x += metrics_.horizontalAdvance(text.mid(segment, i - segment));
                if (i < end)
                    x = (x / tab_ + 1) * tab_;
                segment = i + 1;
            }
        }
        return x;
    }

    bool Expands() const { return expand_; }
    int Tab() const { return tab_; }
    const QFontMetrics& Metrics() const { return metrics_; }

private:
    const QFontMetrics& metrics_;
    bool expand_;
    int tab_;
};

// Lines of the text: broken at line ends, and between words where they pass `width`.
std::vector<Line> BreakLines(const QString& text, const Measure& measure, int width, unsigned flags) {
    std::vector<Line> lines;
    // Word breaking needs DT_WORDBREAK without DT_SINGLELINE; otherwise each paragraph is one
    // line, however wide.
    const bool wrap = (flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE);
    int i = 0;
    const int n = static_cast<int>(text.size());
    // A paragraph is pushed before the end test, so empty text still gives one empty line, and a
    // text ending in a line end gives a final empty line ("a\n" is two lines).
    while (true) {
        int end = i;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        // One paragraph: text[i, end).
        int lineStart = i;
        // Each pass cuts one line off the front of the paragraph. Example, 10 pixels a character,
        // width 50: "aa bb cc" is 80 wide; the blanks at 2 and 5 both fit, so "aa bb" becomes a
        // line and "cc" is what is left.
        while (wrap && measure.Width(text, lineStart, end - lineStart) > width) {
            // The last blank after which the line still fits; a word longer than the line stays whole.
            int fit = -1;
            // k starts after lineStart so a blank at the line's start never makes an empty line;
            // widths are taken from lineStart so tab stops stay right.
            for (int k = lineStart + 1; k < end; ++k) {
                if (text[k] == u' ' && measure.Width(text, lineStart, k - lineStart) <= width)
                    fit = k;
            }
            // With no blank that fits, the line ends after its first word even though it
            // overflows; with no blank at all, the break leaves the rest as one wide line, which
            // is pushed below.
            if (fit < 0) {
                fit = lineStart;
                while (fit < end && text[fit] != u' ')
                    ++fit;
                if (fit >= end)
                    break;
            }
            // Blanks before the break are left off the line, and the blanks after it are skipped
            // before the next line begins.
            int trimmed = fit;
            while (trimmed > lineStart && text[trimmed - 1] == u' ')
                --trimmed;
            lines.push_back({lineStart, trimmed - lineStart});
            lineStart = fit;
            while (lineStart < end && text[lineStart] == u' ')
                ++lineStart;
        }
        // The paragraph's remainder; an empty paragraph still counts as a line, one line's height.
        lines.push_back({lineStart, end - lineStart});
        if (end >= n)
            break;
        // "\r\n" is one line end.
        i = end + ((text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ? 2 : 1);
    }
    return lines;
}

int LineX(const QRect& rect, int lineWidth, unsigned flags) {
    if (flags & DT_CENTER)
        return rect.left() + (rect.width() - lineWidth) / 2;
    if (flags & DT_RIGHT)
        return rect.left() + rect.width() - lineWidth;
    return rect.left();
}

} // namespace

// The size sits at the origin: the widest line's width by one font height for each line; width
// matters only for word breaking.
QRect MeasureText(const QFontMetrics& metrics, const QString& text, int width, unsigned flags) {
    const Prepared prepared = Prepare(text, flags);
    const Measure measure(metrics, flags);
    const std::vector<Line> lines = BreakLines(prepared.text, measure, width, flags);
    int widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, measure.Width(prepared.text, line.start, line.length));
    return QRect(0, 0, widest, static_cast<int>(lines.size()) * metrics.height());
}

int DrawText(QPainter& painter, const QString& text, QRect& rect, unsigned flags) {
    const QFontMetrics metrics = painter.fontMetrics();
    // The rect's current width is the width used for word breaking; only the size changes.
    if (flags & DT_CALCRECT) {
        const QRect needed = MeasureText(metrics, text, rect.width(), flags);
        rect.setSize(needed.size());
        return needed.height();
    }
    const Prepared prepared = Prepare(text, flags);
    const Measure measure(metrics, flags);
    const std::vector<Line> lines = BreakLines(prepared.text, measure, rect.width(), flags);
    const QString& s = prepared.text;
    // Lines go down from rect.top() with no vertical alignment, and lines past the rect's bottom
    // are still drawn.
    int y = rect.top();
    for (const Line& line : lines) {
        const int x0 = LineX(rect, measure.Width(s, line.start, line.length), flags);
        const int baseline = y + metrics.ascent();
        // Draw the line in pieces between tabs, each at its tab stop.
        int segment = line.start;
        const int end = line.start + line.length;
        for (int i = line.start; i <= end; ++i) {
            if (i == end || (measure.Expands() && s[i] == u'\t')) {
                // Empty runs (a leading tab, two tabs in a row) draw nothing; each run's x comes
                // from Width, so it lands on the stop that measuring found.
                if (i > segment) {
                    const int x = x0 + measure.Width(s, line.start, segment - line.start);
                    painter.drawText(QPoint(x, baseline), s.mid(segment, i - segment));
                }
                segment = i + 1;
            }
        }
        // Each marked character gets a bar from its left edge to the next character's left edge,
        // in the pen's colour, placed at least one pixel below the baseline and at least one pixel
        // wide and thick.
        for (int i = line.start; i < end; ++i) {
            if (!prepared.underline[static_cast<size_t>(i)])
                continue;
            const int left = x0 + measure.Width(s, line.start, i - line.start);
            const int right = x0 + measure.Width(s, line.start, i + 1 - line.start);
            const int under = baseline + std::max(1, metrics.underlinePos());
            painter.fillRect(QRect(left, under, std::max(1, right - left), std::max(1, metrics.lineWidth())),
                             painter.pen().color());
        }
        y += metrics.height();
    }
    // The height used: the number of lines times the font height.
    return y - rect.top();
}

// Widths with `mnemonic` go through QFontMetrics::size with Qt::TextShowMnemonic, so '&' counts
// the way Qt draws it.
QFont NarrowedToFit(QFont font, const QString& text, int room, bool mnemonic) {
    const auto width = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        return mnemonic ? metrics.size(Qt::TextShowMnemonic, text).width() : metrics.horizontalAdvance(text);
    };
    const int natural = width(font);
    if (natural <= room)
        return font;
    // Text narrows in step with the stretch: start at the stretch that should fit and narrow further
    // only if rounding asks for it. Each stretch tried loads a font, so few are tried.
    for (int stretch = std::clamp(100 * room / std::max(1, natural), 80, 99); stretch >= 80; --stretch) {
        font.setStretch(stretch);
        if (width(font) <= room)
            break;
    }
    return font;
}

// Reads prefixes as Prepare does. Example: "Save && &Quit" gives "Save & Quit"; "&&&x" gives "&x";
// a trailing '&' is dropped.
QString ReadableCaption(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // "&&" is one '&'; a lone '&' marks the next character.
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                text += u'&';
            // Steps onto the character after '&'; in the "&&" case that second '&' was already
            // added, so the test below leaves it out.
            ++i;
            if (i < caption.size() && caption[i] != u'&')
                text += caption[i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

void CaptionChanged(QWidget* control) {
    // The event goes out only while accessibility is active and the control has no accessible name
    // of its own; an event tells the reader to read the name again.
    if (QAccessible::isActive() && control->accessibleName().isEmpty()) {
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
