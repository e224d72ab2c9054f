#include "tools/csv.h"

#include <cstring>
#include <optional>

namespace {

std::string FieldError(std::size_t line, std::size_t field, const char* what) {
    return "line " + std::to_string(line) + ", field " + std::to_string(field) + ": " + what;
}

// The first `c` in [from, to), or `to`. memchr looks at the bytes a word at a time.
const char* Find(const char* from, const char* to, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
    return found ? static_cast<const char*>(found) : to;
}

// RFC 4180: commas between fields, quotes around a field that holds a comma, quote or line end.
// Lines end in LF or CRLF. Rows are read one at a time, so a fault is met in file order and
// nothing behind it is read.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // The next row's fields, in place of those in `fields`; false at the end of the text.
    bool Next(std::vector<std::string>& fields);
    // The line the row last read starts on.
    std::size_t RowLine() const { return rowLine_; }

private:
    const char* p_;
    const char* end_;
    std::size_t line_ = 1;
    std::size_t rowLine_ = 1;
};

bool CsvReader::Next(std::vector<std::string>& fields) {
    fields.clear();
    if (p_ == end_)
        return false;
    rowLine_ = line_;
    // Where the current line ends, found again after a quoted field that spans lines.
    const char* lineEnd = Find(p_, end_, '\n');
    for (;;) {
        std::string field;
        if (p_ != end_ && *p_ == '"') {
            const std::size_t opened = line_;
            ++p_;
            for (;;) {
                const char* quote = Find(p_, end_, '"');
                if (quote == end_)
                    throw ChartToolError(FieldError(opened, fields.size() + 1, "quoted field not closed"));
                for (const char* lf = Find(p_, quote, '\n'); lf != quote; lf = Find(lf + 1, quote, '\n'))
                    ++line_;
                field.append(p_, quote);
                p_ = quote + 1;
                if (p_ == end_ || *p_ != '"')
                    break;
                field += '"'; // a doubled quote
                ++p_;
            }
            lineEnd = Find(p_, end_, '\n');
            if (p_ != end_ && *p_ != ',' && *p_ != '\n' && *p_ != '\r')
                throw ChartToolError(FieldError(line_, fields.size() + 1, "text after the closing quote"));
        } else {
            // The field ends at a comma, a carriage return or the line's end.
            const char* stop = Find(p_, lineEnd, ',');
            stop = Find(p_, stop, '\r');
            if (Find(p_, stop, '"') != stop)
                throw ChartToolError(
                    FieldError(line_, fields.size() + 1, "a quote inside an unquoted field"));
            field.assign(p_, stop);
            p_ = stop;
        }
        fields.push_back(std::move(field));
        if (p_ != end_ && *p_ == ',') {
            ++p_;
            continue;
        }
        if (p_ != end_ && *p_ == '\r') {
            if (p_ + 1 == end_ || p_[1] != '\n')
                throw ChartToolError("line " + std::to_string(line_) +
                                     ": a carriage return without line feed");
            ++p_;
        }
        if (p_ != end_ && *p_ == '\n') {
            ++p_;
            ++line_;
        }
        return true;
    }
}


// The charts hold 8-bit characters (Latin-1); the CSV holds them as UTF-8. How many characters
// the UTF-8 text has, or nothing when one of them is not a Latin-1 character.
std::optional<std::size_t> Latin1Length(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i, ++length) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80)
            continue;
        const bool pair = (c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
                          (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (!pair)
            return std::nullopt;
        ++i;
    }
    return length;
}

// UTF-8 text of Latin-1 characters (as Latin1Length found it) to Latin-1, in place: never longer.
void ToLatin1(std::string& text) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        text[out++] =
            c < 0x80 ? static_cast<char>(c)
                     : static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
    }
    text.resize(out);
}

} // namespace

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool IsWholeNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string QuotedField(std::string_view utf8) {
    constexpr std::size_t Shown = 16;
    if (utf8.size() <= Shown)
        return Quoted(utf8);
    // Cut before a character's continuation bytes, never inside a character.
    std::size_t cut = Shown;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return Quoted(std::string(utf8.substr(0, cut)) + "...") + " (" + std::to_string(utf8.size()) + " bytes)";
}

std::string ToUtf8(const std::string& latin1) {
    std::string out;
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// The field as CSV, behind `line`: quoted where it holds a comma, a quote or a line end.
void AppendCsvField(std::string& line, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

void AppendCsvLine(std::string& text, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        AppendCsvField(text, ToUtf8(fields[i]));
    }
    text += '\n';
}

} // namespace

std::vector<CsvRecord> ParseChartCsv(std::string_view text, const ChartKind& kind) {
    // Editors on some systems start UTF-8 text with a byte-order mark; it is not part of the header.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    CsvReader reader(text);
    const auto& names = kind.FieldNames;
    std::vector<std::string> header;
    if (!reader.Next(header))
        throw ChartToolError("line 1: the header line is missing");
    if (header != names) {
        std::string message = "line 1: the header must read ";
        for (std::size_t f = 0; f < names.size(); ++f)
            (message += f > 0 ? "," : "") += names[f];
        throw ChartToolError(message);
    }
    const auto& capacities = kind.Layout.Capacities;
    std::vector<CsvRecord> records;
    for (;;) {
        CsvRecord fields;
        fields.reserve(names.size());
        if (!reader.Next(fields))
            break;
        const auto line = [&] { return "line " + std::to_string(reader.RowLine()); };
        if (fields.size() != names.size())
            throw ChartToolError(line() + ": " + std::to_string(fields.size()) + " fields, expected " +
                                 std::to_string(names.size()));
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const auto where = [&] { return line() + ", field " + names[f]; };
            // The windows show a text up to its first NUL byte: the rest would be lost unseen.
            if (fields[f].find('\0') != std::string::npos)
                throw ChartToolError(where() + ": a NUL byte");
            const auto length = Latin1Length(fields[f]);
            if (!length)
                throw ChartToolError(where() + ": not UTF-8 text of Latin-1 characters");
            if (*length > capacities[f])
                throw ChartToolError(where() + ": " + QuotedField(fields[f]) + " has " + std::to_string(*length) +
                                     " characters, at most " + std::to_string(capacities[f]) + " fit");
            if (*length != fields[f].size())
                ToLatin1(fields[f]);
        }
        records.push_back(std::move(fields));
    }
    return records;
}

std::string WriteChartCsv(const std::vector<CsvRecord>& records, const ChartKind& kind) {
    std::string text;
    AppendCsvLine(text, kind.FieldNames);
    for (const auto& record : records)
        AppendCsvLine(text, record);
    return text;
}

