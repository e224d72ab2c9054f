#include "platform/help/text.h"

#include "platform/help/accessible.h"
#include "platform/help/check.h"

#include <QAccessible>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QHelpEvent>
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
        PlaceReached(this, true);
        focusToldAhead_ = QAccessible::isActive() && hasFocus();
    });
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

// Tab and Shift+Tab go through the links in view, from where the reader is, and then on to the next
// control. (Qt's own would start from the top of the file, scroll away from the topic, and keep the
// focus for every link in the file.)
bool HelpText::focusNextPrevChild(bool next) {
    const int top = cursorForPosition(QPoint(0, 0)).position();
    const int bottom = cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position();
    const QTextCursor current = textCursor();
    const bool onLink =
        current.hasSelection() && current.selectionStart() >= top && current.selectionEnd() <= bottom + 1;
    const int from =
        onLink ? (next ? current.selectionEnd() : current.selectionStart()) : (next ? top : bottom);
    const std::vector<Link> links = LinksBetween(top, bottom);
    const Link* chosen = nullptr;
    for (const Link& link : links)
        if (next ? link.Start >= from : link.End <= from) {
            chosen = &link;
            if (next)
                break;
        }
    if (chosen) {
        const Link& link = *chosen;
        QTextCursor selection(document());
        selection.setPosition(link.Start);
        selection.setPosition(link.End, QTextCursor::KeepAnchor);
        setTextCursor(selection);
        LinkFocused(this);
        return true;
    }
    QTextCursor plain(document());
    plain.setPosition(top);
    setTextCursor(plain);
    return QTextEdit::focusNextPrevChild(next);
}

// The links that start between top and bottom; a link split over several fragments is one.
std::vector<HelpText::Link> HelpText::LinksBetween(int top, int bottom) const {
    std::vector<Link> links;
    for (QTextBlock block = document()->findBlock(top); block.isValid() && block.position() <= bottom;
         block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QString href = part.charFormat().anchorHref();
            const int start = part.position(), end = start + part.length();
            if (href.isEmpty() || start < top || start > bottom)
                continue;
            if (!links.empty() && links.back().End == start && links.back().Href == href)
                links.back().End = end;
            else
                links.push_back({start, end, href});
        }
    return links;
}

} // namespace help
