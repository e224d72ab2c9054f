#include "platform/help/text.h"

#include "platform/help/accessible.h"
#include "platform/help/check.h"
#include "platform/help/topics.h"

#include <QAccessible>
#include <QBuffer>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QToolTip>

namespace help {

QString LocalFileOf(const QUrl& name, const QString& folder) {
    QUrl url = name;
    if (url.isRelative())
        url = QUrl::fromLocalFile(folder + QLatin1Char('/')).resolved(url);
    if (!url.isLocalFile())
        return {};
    return QFileInfo(url.toLocalFile()).canonicalFilePath();
}

HelpText::HelpText(QWidget* parent) : QTextBrowser(parent) {
    // A followed link gives the reader's focus back to the text before the text goes anywhere, so that
    // a reader asks where the focus is once the jump is done, and says the heading reached. (Told of
    // the focus only after the caret has moved, a reader already on the text would say nothing.)
    connect(this, &QTextBrowser::anchorClicked, this, [this] {
        onLink_ = false;
        PlaceReached(this, true);
        focusToldAhead_ = QAccessible::isActive() && hasFocus();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { CursorMoved(); });
}

void HelpText::Follow(const QString& href) {
    const QUrl url(href);
    emit anchorClicked(url.isRelative() ? source().resolved(url) : url);
}

// By the address the viewer gave it (the file may have gone since it was read), or by any other name
// for the same file.
bool HelpText::IsHelpFile(const QUrl& name) const {
    return !File.isEmpty() && (name.adjusted(QUrl::RemoveFragment) == QUrl::fromLocalFile(File) ||
                               LocalFileOf(name, Folder) == File);
}

// The help file is read with no page to lay it out on, and what Qt's reader made of it is checked before
// the page comes back and layout begins; a document that fails is emptied first.
void HelpText::doSetSource(const QUrl& name, QTextDocument::ResourceType) {
    if (!IsHelpFile(name))
        return;
    onLink_ = false;
    const QSizeF page = document()->pageSize();
    document()->setPageSize(QSizeF());
    QTextBrowser::doSetSource(name, QTextDocument::HtmlResource);
    Refused = CheckDocument(*document());
    if (Refused != Fault::None)
        document()->clear();
    document()->setPageSize(page);
}

void HelpText::ForgetPictures() {
    pictures_.clear();
    picturePixels_ = 0;
}

// A picture file of the help file's folder, decoded once whatever its address's query or fragment, if
// its header gives a size within the limits for one picture and for all of them.
QVariant HelpText::Picture(const QString& path) {
    if (const auto known = pictures_.constFind(path); known != pictures_.cend())
        return known->isNull() ? QVariant() : QVariant(*known);
    QPixmap& picture = pictures_[path];
    const FileRead read = ReadRegularFile(path);
    if (read.Result != FileRead::Outcome::Read)
        return {};
    QBuffer buffer;
    buffer.setData(read.Bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!size.isValid() || pixels > MaxPicturePixels || picturePixels_ + pixels > MaxPicturesPixels)
        return {};
    // Bytes at four a pixel, in megabytes, rounded up: should the header lie about the size.
    reader.setAllocationLimit(static_cast<int>((MaxPicturePixels * 4 + (1 << 20) - 1) >> 20));
    const QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > pixels)
        return {};
    picturePixels_ += pixels;
    picture = QPixmap::fromImage(image);
    return picture;
}

QVariant HelpText::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource) {
        if (!IsHelpFile(name))
            return QString();
        // QTextBrowser shows a text that opens with <qt type=detail> in a pop-up of its own, as rich
        // text outside this policy, and keeps the page it had: a blank first keeps it in the view.
        return Html.startsWith(QLatin1String("<qt")) ? QLatin1Char(' ') + Html : Html;
    }
    if ((type == QTextDocument::ImageResource || type == QTextDocument::StyleSheetResource) &&
        !Folder.isEmpty()) {
        const QString path = LocalFileOf(name.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment), Folder);
        if (!path.isEmpty() && QFileInfo(path).absolutePath() == Folder) {
            if (type == QTextDocument::ImageResource) {
                if (QVariant picture = Picture(path); picture.isValid())
                    return picture;
            } else if (const FileRead read = ReadRegularFile(path); read.Result == FileRead::Outcome::Read) {
                return read.Bytes;
            }
        }
    }
    // Something, not nothing: given nothing, the text would go and read the file itself. A refused
    // picture is the style's sign for a file, and never an empty picture, which Qt lays out in a table
    // cell for ever when the text gives it only a width.
    if (type == QTextDocument::ImageResource) {
        QPixmap sign = style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
        if (sign.isNull()) {
            sign = QPixmap(16, 16);
            sign.fill(Qt::gray);
        }
        return sign;
    }
    return QByteArray();
}

// A tooltip the file gives its text (a title) is shown as the plain text it is: as rich text it could
// load pictures from anywhere.
bool HelpText::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTextBrowser::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = cursorForPosition(help->pos()).charFormat().toolTip();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal),
                           viewport());
    return true;
}

int HelpText::ReadingPlace(bool ahead) const {
    const QRect view = viewport()->rect();
    if (view.intersects(cursorRect()))
        return textCursor().position();
    return cursorForPosition(ahead ? QPoint(0, 0) : QPoint(view.width(), view.height())).position();
}

std::pair<int, int> HelpText::TopicAround(int position) const {
    int topic = Topics ? TopicAt(*Topics, position) : -1;
    if (topic < 0)
        return {0, document()->characterCount() - 1};
    const std::vector<Topic>& topics = *Topics;
    while (topics[topic].Parent >= 0)
        topic = topics[topic].Parent;
    return {topics[topic].Position, SectionEnd(topics, *document(), topic)};
}

// Tab and Shift+Tab go through the links of the topic read, on from the link that has the focus or
// from the reading place, and then on to the next control; the links out of view are scrolled to.
// (Qt's own would start from the top of the file, scroll away from the topic, and keep the focus for
// every link in the file.) The caret is never moved to where the reader was not.
bool HelpText::focusNextPrevChild(bool next) {
    const QTextCursor current = textCursor();
    const bool onLink = onLink_ && current.hasSelection();
    const int from = onLink ? (next ? current.selectionEnd() : current.selectionStart()) : ReadingPlace(next);
    const auto [first, last] = TopicAround(from);
    const std::vector<Link> links = LinksBetween(first, last);
    const Link* chosen = nullptr;
    for (const Link& link : links)
        if (onLink ? (next ? link.Start >= from : link.End <= from)
                   : (next ? link.End > from : link.Start < from)) {
            chosen = &link;
            if (next)
                break;
        }
    if (chosen) {
        const Link& link = *chosen;
        // The link's end is brought into view as the cursor is set, then its start.
        QTextCursor selection(document());
        selection.setPosition(link.Start);
        selection.setPosition(link.End, QTextCursor::KeepAnchor);
        onLink_ = false;
        setTextCursor(selection);
        ensureCursorVisible();
        QTextCursor start(document());
        start.setPosition(link.Start);
        if (const QRect rect = cursorRect(start); rect.top() < 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top());
        onLink_ = true;
        LinkFocused(this);
        return true;
    }
    // Off the last link (the first, going back), the caret stays past it, where the walk comes back.
    if (onLink) {
        QTextCursor plain(document());
        plain.setPosition(next ? current.selectionEnd() : current.selectionStart());
        setTextCursor(plain);
    }
    return QTextEdit::focusNextPrevChild(next);
}

void HelpText::Untold(const std::function<void()>& change) {
    QObject* control = nullptr;
    for (QObject* child : children())
        if (child->inherits("QWidgetTextControl"))
            control = child;
    {
        // The text's control tells the text of the caret's moves, and the text tells a reader.
        const QSignalBlocker untold(control);
        change();
    }
    onLink_ = false;
    viewport()->update();
}

void HelpText::PlaceCaretUntold(int position) {
    Untold([this, position] {
        QTextCursor cursor(document());
        cursor.setPosition(position);
        setTextCursor(cursor);
    });
}

// The cursor moved off the link Tab put it on (an arrow, a click): the text has the focus again.
void HelpText::CursorMoved() {
    if (!onLink_)
        return;
    const QTextCursor cursor = textCursor();
    const std::vector<Link> links = LinksBetween(cursor.selectionStart(), cursor.selectionStart());
    if (!links.empty() && links.front().Start == cursor.selectionStart() &&
        links.front().End == cursor.selectionEnd())
        return;
    onLink_ = false;
    LinkLeft(this);
}

// The links that start between first and last; a link split over several fragments is one.
std::vector<HelpText::Link> HelpText::LinksBetween(int first, int last) const {
    std::vector<Link> links;
    for (QTextBlock block = document()->findBlock(first); block.isValid() && block.position() <= last;
         block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QString href = part.charFormat().anchorHref();
            const int start = part.position(), end = start + part.length();
            if (href.isEmpty() || start > last)
                continue;
            if (!links.empty() && links.back().End == start && links.back().Href == href)
                links.back().End = end;
            else if (start >= first)
                links.push_back({start, end, href});
        }
    return links;
}

} // namespace help
