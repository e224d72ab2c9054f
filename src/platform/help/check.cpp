#include "platform/help/check.h"

#include <QCoreApplication>

#include <QPen>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLength>
#include <QTextTable>
#include <QStringView>
#include <algorithm>
#include <cmath>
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

bool OneOf(QStringView name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [name](const char* one) { return name == QLatin1String(one); });
}

// Elements Qt's reader gives no children: the next element goes beside them.
bool MayNotHaveChildren(QStringView name) {
    return OneOf(name, {"img", "hr", "br", "meta"});
}

// Elements that may be laid out as blocks, by Qt's rules or by a style sheet's. A paragraph opened
// inside one of them nests in it; inside inline elements only, it closes them.
bool MayBeBlock(QStringView name) {
    return OneOf(name, {"p",     "div",     "ul",      "ol",     "dl",         "li",    "dt",   "dd",
                        "table", "tr",      "td",      "th",     "thead",      "tbody", "tfoot", "caption",
                        "h1",    "h2",      "h3",      "h4",     "h5",         "h6",    "pre",  "blockquote",
                        "hr",    "address", "center",  "form",   "body",       "html",  "head", "title",
                        "style", "script",  "nobr",    "code",   "qt"});
}

// Whether Qt's reader lets an element stand inside a parent of that name; it climbs until it may.
bool AllowedIn(QStringView name, QStringView parent) {
    if (name == u"dd")
        return parent == u"dt" || parent == u"dl";
    if (name == u"dt")
        return parent == u"dl";
    if (name == u"tr")
        return OneOf(parent, {"table", "thead", "tbody", "tfoot"});
    if (name == u"td" || name == u"th")
        return parent == u"tr";
    if (OneOf(name, {"thead", "tbody", "tfoot", "caption"}))
        return parent == u"table";
    if (name == u"body")
        return parent != u"head";
    return true;
}

// A table as Qt lays it out: a grid of its rows by the columns its cells span.
struct Grid {
    qint64 Rows = 0;        // its rows, and those a row span reaches below them
    qint64 Columns = 0;     // the widest row
    qint64 Row = 0;         // the columns the row in hand spans
    qint64 Carried = 0;     // columns that cells spanning several rows take in the rows below
    qint64 Seen = 0;        // the rows opened so far
    qint64 Cells() const { return std::max(Rows, qint64(1)) * (std::max(Columns, Row) + Carried); }
};

// An element open, as Qt's reader nests it.
struct Element {
    QString Name;
    bool MayBeBlock;
    int Grid; // its table's grid; -1 outside tables
};

// Follows Qt's HTML reader (its tokens, how it nests elements and where it puts a misplaced cell) through
// the text: how deep elements nest, how deep tables nest, the grid the tables make, how long a word runs.
class Markup {
public:
    explicit Markup(const QString& text) : text_(text), length_(text.size()) {}

    Fault Check() {
        while (at_ < length_) {
            const QChar c = text_[at_++];
            if (c == u'<') {
                if (const Fault fault = Tag(); fault != Fault::None)
                    return fault;
            } else if (!InText(c)) {
                return Fault::WordTooLong;
            }
        }
        qint64 cells = 0;
        for (const Grid& grid : grids_)
            cells += grid.Cells() + 1;
        return cells > MaxTableCells ? Fault::TooManyCells : Fault::None;
    }

private:
    bool Has(QChar c, qsizetype ahead = 0) const { return at_ + ahead < length_ && text_[at_ + ahead] == c; }
    void EatSpace() {
        while (at_ < length_ && text_[at_].isSpace() && text_[at_] != QChar::ParagraphSeparator)
            ++at_;
    }

    // One character of text: a blank ends a word.
    bool InText(QChar c) {
        if (c.unicode() < 0x80 && IsBlank(static_cast<char>(c.unicode()))) {
            word_ = 0;
            return true;
        }
        word_ += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        return word_ <= MaxWordBytes;
    }

    // A word of a tag, as Qt reads a name or a value: quoted, or up to a blank, '<', '=', '>' or "/>".
    QString Word() {
        QString word;
        if (Has(u'"')) {
            ++at_;
            while (at_ < length_) {
                const QChar c = text_[at_++];
                if (c == u'"')
                    break;
                word += c;
            }
        } else if (Has(u'\'')) {
            ++at_;
            while (at_ < length_) {
                const QChar c = text_[at_++];
                // A quote after a backslash is part of the value.
                if (c == u'\'' && text_[at_ - 2] != u'\\')
                    break;
                word += c;
            }
        } else {
            while (at_ < length_) {
                const QChar c = text_[at_];
                if (c == u'>' || (c == u'/' && Has(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace())
                    break;
                word += c;
                ++at_;
            }
        }
        return word;
    }

    // The attributes of a tag, names in lower case; a name without a value has "1", an empty value none.
    std::vector<std::pair<QString, QString>> Attributes() {
        std::vector<std::pair<QString, QString>> attributes;
        while (at_ < length_) {
            EatSpace();
            if (Has(u'>') || Has(u'/'))
                break;
            const QString key = Word().toLower();
            if (key.isEmpty())
                break;
            QString value = QStringLiteral("1");
            EatSpace();
            if (Has(u'=')) {
                ++at_;
                EatSpace();
                value = Word();
            }
            if (!value.isEmpty())
                attributes.emplace_back(key, value);
        }
        return attributes;
    }

    // After '<'.
    Fault Tag() {
        EatSpace();
        if (Has(u'!')) { // a comment, or a declaration up to '>'
            ++at_;
            if (Has(u'-') && Has(u'-', 1)) {
                const qsizetype end = text_.indexOf(QLatin1String("-->"), at_ + 2);
                at_ = end < 0 ? length_ : end + 3;
            } else {
                SkipPast(u'>');
            }
            return Fault::None;
        }
        if (Has(u'/')) {
            ++at_;
            Close(Word().toLower().trimmed());
            SkipPast(u'>');
            return Fault::None;
        }
        const QString name = Word().toLower();
        std::vector<std::pair<QString, QString>> attributes;
        if (at_ < length_ && text_[at_].isSpace())
            attributes = Attributes();
        bool closed = false; // "<br/>"
        while (at_ < length_ && text_[at_] != u'>')
            closed = text_[at_++] == u'/' || closed;
        ++at_;
        // A tag without a name is text to Qt's reader, not an element.
        if (name.isEmpty())
            return Fault::None;
        if (name == u"br" || MayBeBlock(name))
            word_ = 0;
        return Open(name, attributes, closed || MayNotHaveChildren(name));
    }

    void SkipPast(QChar c) {
        while (at_ < length_ && text_[at_++] != c) {
        }
    }

    // The innermost element of that name ends, and every element inside it; a name not open is ignored.
    void Close(const QString& name) {
        for (auto open = open_.size(); open > 0; --open)
            if (open_[open - 1].Name == name) {
                open_.resize(open - 1);
                return;
            }
    }

    int GridOf(size_t element) const { return element > 0 ? open_[element - 1].Grid : -1; }

    Fault Open(const QString& name, const std::vector<std::pair<QString, QString>>& attributes, bool empty) {
        // The parent, as an index into open_ plus one (0: the document).
        size_t parent = open_.size();
        const auto climbToThe = [&](const char* wanted) {
            size_t at = parent;
            while (at > 0 && open_[at - 1].Name != QLatin1String(wanted))
                --at;
            return at;
        };
        // A cell outside a row, or a row outside a table, gets them made round it.
        if (name == u"td" || name == u"th") {
            if (climbToThe("tr") == 0) {
                Push(QStringLiteral("table"));
                Push(QStringLiteral("tr"));
                parent = open_.size();
            }
        } else if (name == u"tr" && climbToThe("table") == 0) {
            Push(QStringLiteral("table"));
            parent = open_.size();
        }
        if (name == u"p") {
            size_t at = parent;
            while (at > 0 && !open_[at - 1].MayBeBlock)
                --at;
            if (at > 0 && open_[at - 1].Name == u"p")
                parent = at;
        }
        if (parent > 0 && (name == u"p" || name == u"li") && open_[parent - 1].Name == name)
            --parent;
        while (parent > 0 && !AllowedIn(name, open_[parent - 1].Name))
            --parent;
        open_.resize(parent);

        // The attributes Qt reads last win.
        bool styled = false;
        int columns = 1, rows = 1;
        for (const auto& [key, value] : attributes) {
            bool ok = false;
            if (key == u"colspan" || key == u"rowspan") {
                const int span = value.toInt(&ok);
                if (ok)
                    (key == u"colspan" ? columns : rows) = std::max(1, span);
            }
            styled = styled || key == u"style" || key == u"class" || key == u"id";
        }
        Push(name, styled, columns, rows);
        if (static_cast<int>(open_.size()) > MaxDepth)
            return Fault::NestedTooDeeply;
        if (std::count_if(open_.begin(), open_.end(), [](const Element& e) { return e.Name == u"table"; }) >
            MaxTableDepth)
            return Fault::TablesNestedTooDeeply;
        if (empty)
            open_.pop_back();
        return Fault::None;
    }

    // Opens an element inside the innermost one open; a row or a cell goes in its table's grid.
    void Push(const QString& name, bool styled = false, int columns = 1, int rows = 1) {
        int grid = GridOf(open_.size());
        if (name == u"table") {
            grid = static_cast<int>(grids_.size());
            grids_.emplace_back();
        } else if (grid >= 0 && name == u"tr") {
            Grid& table = grids_[grid];
            table.Columns = std::max(table.Columns, table.Row);
            table.Row = 0;
            table.Rows = std::max(table.Rows, ++table.Seen);
        } else if (grid >= 0 && (name == u"td" || name == u"th")) {
            Grid& table = grids_[grid];
            table.Row += columns;
            if (rows > 1) {
                table.Carried += columns;
                table.Rows = std::max<qint64>(table.Rows, table.Seen - 1 + rows);
            }
        }
        open_.push_back({name, styled || MayBeBlock(name), grid});
    }

    const QString& text_;
    const qsizetype length_;
    qsizetype at_ = 0;
    qsizetype word_ = 0; // the bytes of the word the text has come to, over inline elements
    std::vector<Element> open_;
    std::vector<Grid> grids_;
};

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
    // Qt's reader would read only what lies between these clipboard marks, comments around them included.
    if (decoded.contains(QLatin1String("<!--StartFragment-->")))
        return Fault::NotHelp;
    return Markup(decoded).Check();
}

namespace {

// Whether the numbers a format holds stay within what a screen shows.
bool WithinScreen(const QTextFormat& format) {
    const auto properties = format.properties();
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        const int id = property.key();
        const QVariant& value = property.value();
        if (id == QTextFormat::ObjectIndex)
            continue;
        QList<QTextLength> lengths;
        if (value.typeId() == qMetaTypeId<QTextLength>())
            lengths.append(value.value<QTextLength>());
        else if (value.typeId() == qMetaTypeId<QList<QTextLength>>())
            lengths = value.value<QList<QTextLength>>();
        for (const QTextLength& length : lengths) {
            const double number = length.rawValue();
            if (!std::isfinite(number) || std::abs(number) > MaxLength ||
                (length.type() == QTextLength::PercentageLength && std::abs(number) > 100))
                return false;
        }
        if (value.typeId() == QMetaType::QPen && value.value<QPen>().widthF() > MaxLength)
            return false;
        const int type = value.typeId();
        if (type != QMetaType::Int && type != QMetaType::Double && type != QMetaType::Float &&
            type != QMetaType::LongLong && type != QMetaType::UInt)
            continue;
        const double amount = value.toDouble();
        double most = MaxLength;
        if (id == QTextFormat::FontPointSize || id == QTextFormat::FontPixelSize)
            most = MaxFontSize;
        else if (id == QTextFormat::BlockIndent || id == QTextFormat::ListIndent)
            most = MaxLength / 40; // levels of Qt's 40-pixel indent
        if (!std::isfinite(amount) || std::abs(amount) > most)
            return false;
    }
    return true;
}

// The tables in a frame as Qt made them: the cells of their grids, each table counting as one more, and
// how deep they nest. (Qt's reader puts a table that stands outside the cells of another inside its
// last cell, so tables may nest deeper here than their tags do.)
struct Tables {
    qint64 Cells = 0;
    int Columns = 0; // the widest table's
    int Depth = 0;
};

Tables TablesIn(const QTextFrame* frame, int depth = 0) {
    Tables tables;
    if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
        tables.Cells = qint64(table->rows()) * table->columns() + 1;
        tables.Columns = table->columns();
        tables.Depth = ++depth;
    }
    // Never deeper than one past the limit.
    if (depth > MaxTableDepth)
        return tables;
    for (const QTextFrame* child : frame->childFrames()) {
        const Tables inside = TablesIn(child, depth);
        tables.Cells += inside.Cells;
        tables.Columns = std::max(tables.Columns, inside.Columns);
        tables.Depth = std::max(tables.Depth, inside.Depth);
    }
    return tables;
}

} // namespace

Fault CheckDocument(const QTextDocument& document) {
    const Tables tables = TablesIn(document.rootFrame());
    if (tables.Depth > MaxTableDepth)
        return Fault::TablesNestedTooDeeply;
    if (tables.Cells > MaxTableCells)
        return Fault::TooManyCells;
    if (tables.Columns > MaxTableColumns)
        return Fault::TooManyColumns;
    const QList<QTextFormat> formats = document.allFormats();
    if (!std::all_of(formats.begin(), formats.end(), WithinScreen))
        return Fault::TooLargeLength;
    return Fault::None;
}

QString ReasonOf(Fault fault) {
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::Empty:
        return QCoreApplication::translate("HelpWindow", "it is empty");
    case Fault::TooLarge:
        return QCoreApplication::translate("HelpWindow", "it is too large: a help file may be at most %1 KB").arg(MaxFileBytes / 1024);
    case Fault::NestedTooDeeply:
        return QCoreApplication::translate("HelpWindow", "it is nested too deeply: more than %1 elements one inside another")
            .arg(MaxDepth);
    case Fault::TablesNestedTooDeeply:
        return QCoreApplication::translate("HelpWindow", "it is nested too deeply: more than %1 tables one inside another")
            .arg(MaxTableDepth);
    case Fault::TooManyCells:
        return QCoreApplication::translate("HelpWindow", "its tables are too large: more than %1 cells in all").arg(MaxTableCells);
    case Fault::TooManyColumns:
        return QCoreApplication::translate("HelpWindow", "its tables are too wide: more than %1 columns in one table").arg(MaxTableColumns);
    case Fault::WordTooLong:
        return QCoreApplication::translate("HelpWindow", "it holds a word longer than %1 characters").arg(MaxWordBytes);
    case Fault::TooLargeLength:
        return QCoreApplication::translate("HelpWindow", "it gives a size larger than a screen: at most %1 pixels, %2 percent or type of "
                              "%3 points")
            .arg(MaxLength)
            .arg(100)
            .arg(MaxFontSize);
    case Fault::NotHelp:
        return QCoreApplication::translate("HelpWindow", "it is not a help file: its text is not HTML");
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
