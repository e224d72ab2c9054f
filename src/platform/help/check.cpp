#include "platform/help/check.h"

#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace help {

namespace {

using std::string_view;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

bool OneOf(string_view name, std::initializer_list<string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that never hold anything.
bool IsVoid(string_view name) {
    return OneOf(name, {"br", "img", "hr", "meta", "link", "input", "col", "area", "base", "param", "wbr",
                        "embed", "source", "track", "basefont", "isindex"});
}

// Elements whose text is not markup: it runs to their closing tag.
bool IsRawText(string_view name) {
    return OneOf(name, {"script", "style", "title", "textarea", "xmp"});
}

// Elements that end an open paragraph.
bool IsBlock(string_view name) {
    return OneOf(name,
                 {"p",  "div", "ul",    "ol",         "dl",    "li",      "dt",     "dd",   "table", "tr",
                  "td", "th",  "thead", "tbody",      "tfoot", "caption", "h1",     "h2",   "h3",    "h4",
                  "h5", "h6",  "pre",   "blockquote", "hr",    "address", "center", "form", "body"});
}

// Whether opening an element closes the innermost one open, as HTML closes an item at the next item,
// a cell at the next cell or row.
bool Closes(string_view opening, string_view open) {
    if (opening == "li")
        return open == "li";
    if (opening == "dt" || opening == "dd")
        return OneOf(open, {"dt", "dd"});
    if (opening == "td" || opening == "th")
        return OneOf(open, {"td", "th"});
    if (opening == "tr")
        return OneOf(open, {"td", "th", "tr"});
    if (opening == "thead" || opening == "tbody" || opening == "tfoot")
        return OneOf(open, {"td", "th", "tr", "thead", "tbody", "tfoot"});
    if (opening == "option")
        return open == "option";
    return false;
}

std::string Lower(string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The end of the tag that starts at from (just past its '>'), over quoted attribute values.
size_t TagEnd(string_view text, size_t from) {
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return text.size();
}

// Follows the elements open through the text: how deep they nest, how deep tables nest, how many
// cells the tables have, and how long a word runs.
Fault CheckMarkup(string_view text) {
    std::vector<std::string> open;
    int tables = 0, cells = 0;
    qsizetype word = 0; // the bytes of the word the text has come to, over inline elements
    const auto pop = [&] {
        if (open.back() == "table")
            --tables;
        open.pop_back();
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t tag = std::min(text.find('<', i), text.size());
        for (; i < tag; ++i)
            if (IsBlank(text[i]))
                word = 0;
            else if (++word > MaxWordBytes)
                return Fault::WordTooLong;
        if (i == text.size())
            break;
        if (text.substr(i, 4) == "<!--") {
            const size_t end = text.find("-->", i + 4);
            i = end == string_view::npos ? text.size() : end + 3;
            continue;
        }
        const bool closing = i + 1 < text.size() && text[i + 1] == '/';
        size_t nameStart = i + (closing ? 2 : 1), nameEnd = nameStart;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd]))
            ++nameEnd;
        if (nameEnd == nameStart) { // "<!DOCTYPE …>", "<?…>", or a '<' that is only text
            if (i + 1 < text.size() && (text[i + 1] == '!' || text[i + 1] == '?')) {
                i = TagEnd(text, i);
            } else {
                ++i;
                if (++word > MaxWordBytes)
                    return Fault::WordTooLong;
            }
            continue;
        }
        const std::string name = Lower(text.substr(nameStart, nameEnd - nameStart));
        i = TagEnd(text, nameEnd);
        // A word ends where a line or a block does.
        if (name == "br" || IsBlock(name))
            word = 0;
        if (closing) {
            const auto match = std::find(open.rbegin(), open.rend(), name);
            if (match != open.rend())
                for (auto count = match - open.rbegin() + 1; count > 0; --count)
                    pop();
            continue;
        }
        if (IsBlock(name))
            while (!open.empty() && open.back() == "p")
                pop();
        while (!open.empty() && Closes(name, open.back()))
            pop();
        if (IsVoid(name))
            continue;
        if (IsRawText(name)) {
            // Up to the closing tag, whatever its case.
            const std::string rest = Lower(text.substr(i));
            const size_t end = rest.find("</" + name);
            i = end == std::string::npos ? text.size() : i + end;
            continue;
        }
        open.push_back(name);
        if ((name == "table" || name == "td" || name == "th") && ++cells > MaxTableCells)
            return Fault::TooManyCells;
        if (name == "table" && ++tables > MaxTableDepth)
            return Fault::TablesNestedTooDeeply;
        if (static_cast<int>(open.size()) > MaxDepth)
            return Fault::NestedTooDeeply;
    }
    return Fault::None;
}

} // namespace

Fault Check(const QByteArray& text) {
    if (text.size() > MaxFileBytes)
        return Fault::TooLarge;
    string_view view(text.constData(), static_cast<size_t>(text.size()));
    if (view.starts_with("\xEF\xBB\xBF"))
        view.remove_prefix(3);
    const size_t first = std::find_if_not(view.begin(), view.end(), IsBlank) - view.begin();
    if (first == view.size())
        return Fault::Empty;
    // HTML text: UTF-8 without control characters, beginning with a tag.
    if (view[first] != '<')
        return Fault::NotHelp;
    if (std::any_of(view.begin(), view.end(), [](char c) {
            return (static_cast<unsigned char>(c) < 0x20 && !IsBlank(c)) || c == 0x7f;
        }))
        return Fault::NotHelp;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text);
    if (utf8.hasError())
        return Fault::NotHelp;
    return CheckMarkup(view);
}

QString ReasonOf(Fault fault) {
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::Empty:
        return QStringLiteral("it is empty");
    case Fault::TooLarge:
        return QStringLiteral("it is too large: a help file may be at most %1 KB").arg(MaxFileBytes / 1024);
    case Fault::NestedTooDeeply:
        return QStringLiteral("it is nested too deeply: more than %1 elements one inside another")
            .arg(MaxDepth);
    case Fault::TablesNestedTooDeeply:
        return QStringLiteral("it is nested too deeply: more than %1 tables one inside another")
            .arg(MaxTableDepth);
    case Fault::TooManyCells:
        return QStringLiteral("its tables are too large: more than %1 cells in all").arg(MaxTableCells);
    case Fault::WordTooLong:
        return QStringLiteral("it holds a word longer than %1 characters").arg(MaxWordBytes);
    case Fault::NotHelp:
        return QStringLiteral("it is not a help file: its text is not HTML");
    }
    return {};
}

FileRead ReadRegularFile(const QString& path, qint64 limit) {
    FileRead read;
    const QByteArray name = path.toLocal8Bit();
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.Result = errno == ENOENT ? FileRead::Outcome::Missing : FileRead::Outcome::Unreadable;
        read.Error = QString::fromLocal8Bit(std::strerror(errno));
        return read;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.Result = FileRead::Outcome::NotRegular;
    } else if (info.st_size > limit) {
        read.Result = FileRead::Outcome::TooLarge;
    } else {
        // Never more than the limit, should the file grow while it is read.
        read.Result = FileRead::Outcome::Read;
        read.Bytes.reserve(static_cast<qsizetype>(info.st_size));
        char chunk[64 * 1024];
        while (read.Bytes.size() <= limit) {
            const auto want =
                static_cast<size_t>(std::min<qint64>(sizeof chunk, limit + 1 - read.Bytes.size()));
            const ssize_t got = ::read(fd, chunk, want);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                read.Result = FileRead::Outcome::Unreadable;
                read.Error = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            if (got == 0)
                break;
            read.Bytes.append(chunk, got);
        }
        if (read.Result == FileRead::Outcome::Read && read.Bytes.size() > limit)
            read.Result = FileRead::Outcome::TooLarge;
        if (read.Result != FileRead::Outcome::Read)
            read.Bytes.clear();
    }
    ::close(fd);
    return read;
}

} // namespace help
