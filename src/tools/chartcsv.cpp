#include "tools/chartcsv.h"

#include "selection/amo.h"
#include "selection/datafiles.h"
#include "selection/easton.h"
#include "selection/wood.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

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

// A descriptor closed when it goes out of scope.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

std::string MebibytesText(std::size_t bytes) {
    return bytes % (std::size_t{1} << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                               : std::to_string(bytes) + " bytes";
}

// The same file under two names (a hard link, a symbolic link, "./x" and "x"): same device and inode.
bool SameFile(const std::string& first, const std::string& second) {
    struct stat a;
    struct stat b;
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// A failure to write the output, named by the output file.
class OutputError : public ChartToolError {
public:
    using ChartToolError::ChartToolError;
};

// Written beside the target and renamed over it, so a failed build leaves no half chart.
void WriteWholeFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw OutputError("cannot write " + temporary + ": " + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            throw OutputError("cannot write " + temporary);
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        std::remove(temporary.c_str());
        throw OutputError("cannot write: " + std::string(std::strerror(err)));
    }
}

bool IsWholeNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

const char* Usage = R"(Usage: quillmar-charts build [--strict] KIND in.csv out.DAx
       quillmar-charts dump KIND chart-file        (CSV to standard output)
       quillmar-charts check KIND chart-file
       quillmar-charts lookup wood|easton|amo [CHOICES] [--charts DIR]
       quillmar-charts --help | --version

KIND is wood (QUILLMAR.DA1, 20-byte records), easton (QUILLMAR.DA2, 174-byte
records) or amo (QUILLMAR.DA3, 14-byte records); it is always named, never
guessed from the file name.

CSV: UTF-8 text (a byte-order mark is skipped), a header line naming the
fields in record order
  wood    Key,Spine,Shaft
  easton  Key,Shaft1,Model1,Weight1,...,Shaft7,Model7,Weight7
  amo     Key,MinWeight
then one line per record in file order; RFC 4180 quoting where a field holds
a comma or a quote. Texts are stored as Latin-1 bytes; Key fits 5 characters,
the other fields 7 (wood Shaft 5); no field holds a NUL byte. A CSV that
breaks these rules is refused at its first fault, named by line and field.

build, dump and check read regular files only, of at most 64 MiB (a chart
holds a few hundred records); a directory, pipe, device or socket, or a
larger file, is refused unread.

build writes the chart byte for byte (length bytes, unused bytes zero, no
header). It warns, as check words it, of a repeated or empty key and of a
weight (easton Weight1-7 beside a shaft, amo MinWeight) that is not a whole
number of grains, and of a CSV with no records, and writes the chart all the
same; --strict, anywhere after build, makes these errors and writes nothing.
It refuses to write over its input (the same file under any name).
dump writes the canonical CSV, so dump gives back a canonical CSV exactly.
check reports a partial record, every length byte above its field's capacity,
repeated and empty keys, NUL bytes, weights that are not whole numbers, and
every key the calculators can form that the chart lacks. dump refuses a chart
with a partial record or a length byte above its capacity and names it;
neither command cuts such a length byte to make the chart readable.

lookup reads the charts as the program does and prints what its window
would show, through the program's own calculation. Each chart comes from the
current directory if it holds it, else from $XDG_DATA_HOME/quillmar (by
default ~/.local/share/quillmar), else from the shipped charts; with
--charts DIR, from DIR only.
Choices, each --NAME VALUE or --NAME=VALUE (defaults in []):
  wood    --bow-weight 40-99 [64]  --length 23-30 [28]
          --bow-type longbow|sight-window|recurve [recurve]
  easton  --bow-type recurve|round-wheel|soft-cam|hard-cam [recurve]
          --broadhead 65-85|90-110|115-135|140-160 [115-135]
          --bow-weight LB [64]  --length 23-33 [28]
          --fastflight yes|no [yes]  --release no|yes [no]
          --overdraw no|1|2|3|4|5 [no]  --short-bow no|yes [no]
  amo     --bow-type, --bow-weight and --length as for easton
Each choice is taken only within what its window offers: the easton bow
weight within the scroll bar's bounds for the bow type and broadhead class
(recurve 35-94 lb with 65-85 grains, 3 lb lower for each heavier class;
round wheel 50-112, soft cam 45-106, hard cam 40-100 alike); the amo bow
weight within what those bounds reach over every class (recurve 26-94, round
wheel 41-112, soft cam 36-106, hard cam 31-100). Anything else is refused
with the range allowed, exit 2.
With no record for the choices it prints the window's message and exits 1.

Exit status: 0 done, 1 bad input, a failed check, a refused build or no
record, 2 bad command line.
)";

} // namespace

std::string ReadInputFile(const std::string& path, std::size_t limit) {
    // Opened without waiting: a FIFO with no writer would otherwise hold the open forever.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw ChartToolError("cannot open " + path + ": " + std::strerror(errno));
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw ChartToolError("cannot read " + path + ": " + std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        throw ChartToolError("is a directory, not a file");
    if (!S_ISREG(status.st_mode))
        throw ChartToolError("is not a regular file (a pipe, a device or a socket): not read");
    const auto tooLarge = [limit] {
        return ChartToolError("larger than " + MebibytesText(limit) + ", far above any chart: not read");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw tooLarge();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    // One byte beyond the limit tells a file that grew past it from one that ends there.
    char buffer[65536];
    for (;;) {
        const std::size_t room = std::min(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t got = ::read(file.Get(), buffer, room);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ChartToolError("cannot read " + path + ": " + std::strerror(errno));
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > limit)
            throw tooLarge();
    }
}

std::optional<ChartKind> ParseChartKind(std::string_view name) {
    if (name == "wood")
        return ChartKind::Wood;
    if (name == "easton")
        return ChartKind::Easton;
    if (name == "amo")
        return ChartKind::Amo;
    return std::nullopt;
}

const RecordLayout& LayoutOf(ChartKind kind) {
    switch (kind) {
    case ChartKind::Wood:
        return WoodLayout;
    case ChartKind::Easton:
        return EastonLayout;
    case ChartKind::Amo:
        break;
    }
    return AmoLayout;
}

const std::vector<std::string>& FieldNames(ChartKind kind) {
    static const std::vector<std::string> wood{"Key", "Spine", "Shaft"};
    static const std::vector<std::string> easton = [] {
        std::vector<std::string> names{"Key"};
        for (int row = 1; row <= EastonRowCount; ++row)
            for (const char* name : {"Shaft", "Model", "Weight"})
                names.push_back(name + std::to_string(row));
        return names;
    }();
    static const std::vector<std::string> amo{"Key", "MinWeight"};
    switch (kind) {
    case ChartKind::Wood:
        return wood;
    case ChartKind::Easton:
        return easton;
    case ChartKind::Amo:
        break;
    }
    return amo;
}

std::vector<std::string> ExpectedKeys(ChartKind kind) {
    std::vector<std::string> keys;
    switch (kind) {
    case ChartKind::Wood:
        for (const char* length : WoodArrowLengthTexts)
            for (int group = 0; group < WoodGroupCount; ++group)
                keys.push_back(length + std::to_string(group));
        break;
    case ChartKind::Easton:
        for (int length = 0; length < static_cast<int>(EastonArrowLengthTexts.size()); ++length)
            for (int column = 0; column < EastonColumnCount; ++column)
                keys.push_back(ChartKey(length, column));
        break;
    case ChartKind::Amo:
        for (int length = 0; length < static_cast<int>(EastonArrowLengthTexts.size()); ++length)
            for (int amoClass = 0; amoClass < AmoClassCount; ++amoClass)
                keys.push_back(AmoKey(length, amoClass));
        break;
    }
    return keys;
}

std::vector<CsvRecord> ParseChartCsv(std::string_view text, ChartKind kind) {
    // Editors on some systems start UTF-8 text with a byte-order mark; it is not part of the header.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    CsvReader reader(text);
    const auto& names = FieldNames(kind);
    std::vector<std::string> header;
    if (!reader.Next(header))
        throw ChartToolError("line 1: the header line is missing");
    if (header != names) {
        std::string message = "line 1: the header must read ";
        for (std::size_t f = 0; f < names.size(); ++f)
            (message += f > 0 ? "," : "") += names[f];
        throw ChartToolError(message);
    }
    const auto& capacities = LayoutOf(kind).Capacities;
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
                throw ChartToolError(where() + ": " + Quoted(fields[f]) + " has " + std::to_string(*length) +
                                     " characters, at most " + std::to_string(capacities[f]) + " fit");
            if (*length != fields[f].size())
                ToLatin1(fields[f]);
        }
        records.push_back(std::move(fields));
    }
    return records;
}

std::string WriteChartCsv(const std::vector<CsvRecord>& records, ChartKind kind) {
    std::string text;
    AppendCsvLine(text, FieldNames(kind));
    for (const auto& record : records)
        AppendCsvLine(text, record);
    return text;
}

std::string BuildChart(const std::vector<CsvRecord>& records, ChartKind kind) {
    const auto& layout = LayoutOf(kind);
    const std::size_t size = layout.RecordSize();
    std::string bytes(records.size() * size, '\0');
    for (std::size_t r = 0; r < records.size(); ++r) {
        try {
            EncodeRecord(reinterpret_cast<unsigned char*>(bytes.data() + r * size), layout, records[r]);
        } catch (const std::length_error& e) {
            throw ChartToolError("record " + std::to_string(r + 1) + ": " + e.what());
        }
    }
    return bytes;
}

std::vector<CsvRecord> ReadChart(std::string_view bytes, ChartKind kind) {
    const auto& layout = LayoutOf(kind);
    const std::size_t size = layout.RecordSize();
    const auto& names = FieldNames(kind);
    if (bytes.size() % size != 0)
        throw ChartToolError("record " + std::to_string(bytes.size() / size + 1) + ": partial record of " +
                             std::to_string(bytes.size() % size) + " bytes (records are " +
                             std::to_string(size) + " bytes)");
    std::vector<CsvRecord> records;
    records.reserve(bytes.size() / size);
    for (std::size_t offset = 0; offset < bytes.size(); offset += size) {
        const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
        std::size_t at = 0;
        for (std::size_t f = 0; f < layout.Capacities.size(); ++f) {
            if (record[at] > layout.Capacities[f])
                throw ChartToolError("record " + std::to_string(offset / size + 1) + ", field " + names[f] +
                                     ": length byte " + std::to_string(record[at]) + " above capacity " +
                                     std::to_string(layout.Capacities[f]));
            at += layout.Capacities[f] + 1;
        }
        records.push_back(DecodeRecord(record, layout));
    }
    return records;
}

RecordCheck::RecordCheck(ChartKind kind) : kind_(kind), names_(FieldNames(kind)) {}

std::vector<std::string> RecordCheck::Problems(std::size_t number, const CsvRecord& fields,
                                               const std::vector<bool>& damaged) {
    std::vector<std::string> problems;
    const auto record = [number] { return "record " + std::to_string(number); };
    const std::string key = fields.empty() ? std::string() : fields[0];
    if (key.empty())
        problems.push_back(record() + ", field Key: empty");
    for (std::size_t f = 0; f < fields.size() && f < names_.size(); ++f)
        if (!(f < damaged.size() && damaged[f]) && fields[f].find('\0') != std::string::npos)
            problems.push_back(record() + ", field " + names_[f] + ": a NUL byte");
    const auto [first, inserted] = firstRecordOfKey_.emplace(key, number);
    if (!inserted)
        problems.push_back(record() + ", field Key: " + Quoted(ToUtf8(key)) + " repeats record " +
                           std::to_string(first->second));
    // The weights a window shows as grains: beside each shaft named, and the AMO minimum.
    const auto weight = [&](std::size_t f) {
        if (f < fields.size() && !(f < damaged.size() && damaged[f]) && !IsWholeNumber(fields[f]))
            problems.push_back(record() + ", field " + names_[f] + ": " + Quoted(ToUtf8(fields[f])) +
                               " is not a whole number of grains");
    };
    if (kind_ == ChartKind::Amo)
        weight(1);
    if (kind_ == ChartKind::Easton)
        for (std::size_t shaft = 1; shaft + 2 < names_.size(); shaft += 3)
            if (shaft < fields.size() && (!fields[shaft].empty() || !fields[shaft + 2].empty()))
                weight(shaft + 2);
    return problems;
}

std::vector<std::string> CheckChart(std::string_view bytes, ChartKind kind, bool missingKeys) {
    std::vector<std::string> problems;
    const auto& layout = LayoutOf(kind);
    const std::size_t size = layout.RecordSize();
    const auto& names = FieldNames(kind);
    const std::size_t whole = bytes.size() / size;
    if (bytes.size() % size != 0)
        problems.push_back("size " + std::to_string(bytes.size()) + " bytes is not a whole number of " +
                           std::to_string(size) + "-byte records: record " + std::to_string(whole + 1) +
                           " has only " + std::to_string(bytes.size() % size) + " bytes");
    RecordCheck content(kind);
    std::vector<std::string> keys;
    keys.reserve(whole);
    std::vector<bool> damaged(layout.Capacities.size());
    std::vector<std::string> fields(layout.Capacities.size()); // reused: no allocation per record
    for (std::size_t r = 0; r < whole; ++r) {
        const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + r * size);
        std::size_t at = 0;
        for (std::size_t f = 0; f < layout.Capacities.size(); ++f) {
            damaged[f] = record[at] > layout.Capacities[f];
            if (damaged[f])
                problems.push_back("record " + std::to_string(r + 1) + ", field " + names[f] +
                                   ": length byte " + std::to_string(record[at]) + " above capacity " +
                                   std::to_string(layout.Capacities[f]));
            fields[f] = ReadShortString(record + at, layout.Capacities[f]);
            at += layout.Capacities[f] + 1;
        }
        keys.push_back(fields[0]);
        // A damaged field is reported once, by its length byte.
        for (auto& problem : content.Problems(r + 1, fields, damaged))
            problems.push_back(std::move(problem));
    }
    if (!missingKeys)
        return problems;
    std::sort(keys.begin(), keys.end());
    for (const auto& key : ExpectedKeys(kind))
        if (!std::binary_search(keys.begin(), keys.end(), key))
            problems.push_back("key " + Quoted(key) + " is missing");
    return problems;
}

namespace {

// The lookup's choices: option name and value, as given.
using Options = std::map<std::string, std::string>;

// "--name value" and "--name=value"; a repeated option is refused.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::size_t from,
                                    std::ostream& err) {
    Options options;
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--") || arg.size() == 2) {
            err << "quillmar-charts: " << Quoted(arg) << " is not an option\n";
            return std::nullopt;
        }
        std::string name = arg.substr(2);
        std::string value;
        if (const auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            err << "quillmar-charts: --" << name << " wants a value\n";
            return std::nullopt;
        }
        if (!options.emplace(name, value).second) {
            err << "quillmar-charts: --" << name << " is given twice\n";
            return std::nullopt;
        }
    }
    return options;
}

// Bad choices on the lookup's command line.
class ChoiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Choices {
public:
    explicit Choices(Options options) : options_(std::move(options)) {}

    // The index of the value among `names`, or `fallback` when the option is not given.
    int Pick(const std::string& option, std::initializer_list<const char*> names, int fallback) {
        const auto found = options_.find(option);
        if (found == options_.end())
            return fallback;
        const std::string value = found->second;
        options_.erase(found);
        int index = 0;
        std::string list;
        for (const char* name : names) {
            if (value == name)
                return index;
            list += (index++ == 0 ? "" : ", ") + std::string(name);
        }
        throw ChoiceError("--" + option + " " + Quoted(value) + " is not one of " + list);
    }

    // A whole number from `first` to `last` (leading zeros allowed: "0064" is 64), or `fallback` when
    // the option is not given. Anything else is refused with `offered`, the range the window gives.
    int Number(const std::string& option, int first, int last, int fallback, const std::string& offered) {
        const auto found = options_.find(option);
        if (found == options_.end())
            return fallback;
        const std::string value = found->second;
        options_.erase(found);
        const auto significant = std::min(value.find_first_not_of('0'), value.size());
        const bool number = IsWholeNumber(value);
        // Six digits read safely and lie beyond every range here.
        const int read = number && value.size() - significant <= 6 ? std::stoi(value) : last + 1;
        if (!number || read < first || read > last)
            throw ChoiceError("--" + option + " " + Quoted(value) + ": " + offered + " " +
                              std::to_string(first) + " to " + std::to_string(last) +
                              (option == "length" ? " inches" : " lb"));
        return read;
    }

    // Every option must have been taken by the kind's choices.
    void Finish() const {
        if (!options_.empty())
            throw ChoiceError("--" + options_.begin()->first + " is not a choice of this lookup");
    }

private:
    Options options_;
};

constexpr int FirstArrowLength = 23;

// The option values of the Easton window's lists, in list order.
constexpr std::array<const char*, 4> BowTypeValues{"recurve", "round-wheel", "soft-cam", "hard-cam"};
constexpr std::array<const char*, 4> BroadheadValues{"65-85", "90-110", "115-135", "140-160"};

class PrintingDialogs : public MessageDialogs {
public:
    explicit PrintingDialogs(std::ostream& err) : err_(err) {}
    void MessageDlg(const std::string& text, DialogKind, int) override { err_ << ToUtf8(text) << "\n"; }

private:
    std::ostream& err_;
};

int LookupWood(Choices& choices, std::ostream& out, std::ostream& err) {
    WoodSelection selection;
    selection.BowWeight = choices.Number("bow-weight", WoodBowWeightMinimum, WoodBowWeightMaximum,
                                         selection.BowWeight, "the wood window takes");
    const int lastLength = FirstArrowLength + static_cast<int>(WoodArrowLengthTexts.size()) - 1;
    selection.ArrowLengthIndex =
        choices.Number("length", FirstArrowLength, lastLength, FirstArrowLength + selection.ArrowLengthIndex,
                       "the wood window takes") -
        FirstArrowLength;
    selection.BowTypeIndex =
        choices.Pick("bow-type", {"longbow", "sight-window", "recurve"}, selection.BowTypeIndex);
    choices.Finish();
    WoodChart chart;
    PrintingDialogs dialogs(err); // the lookup's own message, as the window shows it
    if (chart.FindWoodShaft(selection, dialogs).Kind != WoodAnswerKind::Found)
        return 1;
    const WoodRecord& record = chart.CurrentWoodRecord();
    out << "Key: " << WoodKey(selection) << "\nSpine: " << ToUtf8(record.Spine)
        << "\nShaft: " << ToUtf8(record.Shaft) << "\n";
    return 0;
}

// The bow type, weight and arrow length that the Easton and AMO lookups share. The weight is taken
// within `bounds`, the scroll bar's range for the bow type (and broadhead class) chosen; `offered`
// words where that range comes from.
void ReadBow(Choices& choices, EastonSelection& selection, BowWeightBounds bounds,
             const std::string& offered) {
    selection.BowWeight =
        choices.Number("bow-weight", bounds.Minimum, bounds.Maximum, selection.BowWeight, offered);
    const int lastLength = FirstArrowLength + static_cast<int>(EastonArrowLengthTexts.size()) - 1;
    selection.ArrowLengthIndex =
        choices.Number("length", FirstArrowLength, lastLength, FirstArrowLength + selection.ArrowLengthIndex,
                       "the Easton window takes") -
        FirstArrowLength;
}

int PickBowType(Choices& choices, const EastonSelection& selection) {
    const auto& v = BowTypeValues;
    return choices.Pick("bow-type", {v[0], v[1], v[2], v[3]}, selection.BowType);
}

// The AMO line as the chart window gets it; false, with the window's message, for a missing chart.
bool PrintAmo(const EastonSelection& selection, bool required, std::ostream& out, std::ostream& err) {
    const int amoClass = AmoClass(selection.BowType, selection.BowWeight);
    const std::string key = AmoKey(selection.ArrowLengthIndex, amoClass);
    std::string line; // the window's label stays empty without a record
    const ScanAnswer answer = ScanAmo(key, [&line](const std::string& found) { line = found; });
    if (required)
        out << "AMO class: " << amoClass << "\nAMO key: " << key << "\n";
    if (answer == ScanAnswer::FileMissing) {
        err << AmoFileMissingCaption << ": " << ReinstallText << "\n";
        return false;
    }
    if (answer == ScanAnswer::NotFound && required) {
        err << "No AMO record for key " << Quoted(key) << "\n";
        return false;
    }
    if (!line.empty())
        out << ToUtf8(line) << "\n";
    return true;
}

int LookupEaston(Choices& choices, std::ostream& out, std::ostream& err) {
    EastonSelection selection;
    selection.BowType = PickBowType(choices, selection);
    const auto& b = BroadheadValues;
    selection.BroadheadClass = choices.Pick("broadhead", {b[0], b[1], b[2], b[3]}, selection.BroadheadClass);
    // The window sets the scroll bar's bounds from the bow type and the broadhead class.
    ReadBow(choices, selection, BowWeightRange(selection.BowType, selection.BroadheadClass),
            std::string("the Easton window takes, for ") + BowTypeValues[selection.BowType] +
                " with --broadhead " + BroadheadValues[selection.BroadheadClass] + ",");
    selection.FastFlightItem = choices.Pick("fastflight", {"yes", "no"}, selection.FastFlightItem);
    selection.ReleaseItem = choices.Pick("release", {"no", "yes"}, selection.ReleaseItem);
    const int overdraw = choices.Pick("overdraw", {"no", "1", "2", "3", "4", "5"}, 0);
    if (overdraw > 0) {
        selection.OverdrawItem = 1;
        selection.OverdrawAmount = overdraw - 1;
    }
    selection.ShortBowItem = choices.Pick("short-bow", {"no", "yes"}, selection.ShortBowItem);
    choices.Finish();

    const int weight = EffectiveWeight(selection);
    const int column = ChartColumn(selection, weight);
    const std::string key = ChartKey(selection.ArrowLengthIndex, column);
    // Each matching record replaces the one before, as in the chart window: the last one stays.
    std::optional<ChartRecord> shown;
    const ScanAnswer answer = ScanChart(key, [&shown](const ChartRecord& record) { shown = record; });
    if (answer == ScanAnswer::FileMissing) {
        err << EastonFileMissingCaption << ": " << ReinstallText << "\n";
        return 1;
    }
    if (answer == ScanAnswer::NotFound) {
        err << EastonNotFoundCaption << ": " << EastonNotFoundText << "\n";
        return 1;
    }
    out << "Effective weight: " << weight << " Lbs\nColumn: " << column << "\nKey: " << key << "\n";
    for (const auto& row : shown->Rows)
        if (!row.Shaft.empty() || !row.Model.empty() || !row.Weight.empty())
            out << ToUtf8(row.Shaft) << "\t" << ToUtf8(row.Model) << "\t" << ToUtf8(row.Weight) << "\n";
    return PrintAmo(selection, false, out, err) ? 0 : 1;
}

int LookupAmo(Choices& choices, std::ostream& out, std::ostream& err) {
    EastonSelection selection;
    selection.BowType = PickBowType(choices, selection);
    // Every weight the Easton window's scroll bar reaches for the bow type, whatever the broadhead.
    BowWeightBounds reach = BowWeightRange(selection.BowType, 0);
    for (int broadhead = 1; broadhead < static_cast<int>(BroadheadTexts.size()); ++broadhead) {
        const auto bounds = BowWeightRange(selection.BowType, broadhead);
        reach = {std::min(reach.Minimum, bounds.Minimum), std::max(reach.Maximum, bounds.Maximum)};
    }
    ReadBow(choices, selection, reach,
            std::string("the Easton window reaches, for ") + BowTypeValues[selection.BowType] +
                " over every broadhead class,");
    choices.Finish();
    return PrintAmo(selection, true, out, err) ? 0 : 1;
}

// The current directory for the length of a lookup, and the only folder it reads charts from.
class ChartDirectory {
public:
    explicit ChartDirectory(const std::string& directory) {
        if (directory.empty())
            return;
        previous_ = std::filesystem::current_path();
        std::error_code failed;
        std::filesystem::current_path(directory, failed);
        if (failed)
            throw ChoiceError("--charts " + Quoted(directory) + ": " + failed.message());
        // Only once in DIR: a refused --charts leaves the folders as they were.
        folders_ = ChartFolders();
        SetChartFolders({});
    }
    ~ChartDirectory() {
        std::error_code ignored;
        if (!previous_.empty())
            std::filesystem::current_path(previous_, ignored);
        if (folders_)
            SetChartFolders(std::move(*folders_));
    }
    ChartDirectory(const ChartDirectory&) = delete;
    ChartDirectory& operator=(const ChartDirectory&) = delete;

private:
    std::filesystem::path previous_;
    std::optional<DataFolders> folders_;
};

int RunLookup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto kind = args.size() >= 2 ? ParseChartKind(args[1]) : std::nullopt;
    if (!kind) {
        err << Usage;
        return 2;
    }
    auto options = ParseOptions(args, 2, err);
    if (!options)
        return 2;
    std::string directory;
    if (const auto found = options->find("charts"); found != options->end()) {
        directory = found->second;
        options->erase(found);
    }
    try {
        Choices choices(std::move(*options));
        const ChartDirectory charts(directory);
        switch (*kind) {
        case ChartKind::Wood:
            return LookupWood(choices, out, err);
        case ChartKind::Easton:
            return LookupEaston(choices, out, err);
        case ChartKind::Amo:
            break;
        }
        return LookupAmo(choices, out, err);
    } catch (const ChoiceError& e) {
        err << "quillmar-charts: " << e.what() << "\n";
        return 2;
    } catch (const InOutError& e) {
        // As the program's general error report words it.
        err << e.what() << ".\n";
        return 1;
    }
}

} // namespace

int RunChartTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return 0;
    }
    if (args.size() == 1 && (args[0] == "--version" || args[0] == "-v")) {
        out << "quillmar-charts " QUILLMAR_VERSION "\n";
        return 0;
    }
    if (!args.empty() && args[0] == "lookup")
        return RunLookup(args, out, err);
    // --strict may stand anywhere after build; the other commands have no options.
    std::vector<std::string> words;
    bool strict = false;
    for (const auto& word : args) {
        if (word == "--strict")
            strict = true;
        else
            words.push_back(word);
    }
    const std::string& command = words.empty() ? std::string() : words[0];
    const std::size_t wanted = command == "build" ? 4 : 3;
    if ((command != "build" && command != "dump" && command != "check") || words.size() != wanted ||
        (strict && command != "build")) {
        err << Usage;
        return 2;
    }
    const auto kind = ParseChartKind(words[1]);
    if (!kind) {
        err << "quillmar-charts: unknown chart kind " << Quoted(words[1]) << " (wood, easton or amo)\n";
        return 2;
    }
    const std::string& input = words[2];
    try {
        if (command == "build") {
            const std::string& output = words[3];
            if (SameFile(input, output)) {
                err << output << ": is the input file: the chart would overwrite its CSV source\n";
                return 1;
            }
            const auto records = ParseChartCsv(ReadInputFile(input), *kind);
            RecordCheck content(*kind);
            std::size_t problems = 0;
            for (std::size_t r = 0; r < records.size(); ++r)
                for (const auto& problem : content.Problems(r + 1, records[r])) {
                    err << input << (strict ? ": " : ": warning: ") << problem << "\n";
                    ++problems;
                }
            if (records.empty()) {
                err << input << (strict ? ": " : ": warning: ") << "no records after the header\n";
                ++problems;
            }
            if (strict && problems > 0)
                return 1;
            try {
                WriteWholeFile(output, BuildChart(records, *kind));
            } catch (const OutputError& e) {
                err << output << ": " << e.what() << "\n";
                return 1;
            }
            out << output << ": " << records.size() << " records\n";
            return 0;
        }
        if (command == "dump") {
            out << WriteChartCsv(ReadChart(ReadInputFile(input), *kind), *kind);
            return 0;
        }
        const std::string bytes = ReadInputFile(input);
        const auto problems = CheckChart(bytes, *kind);
        for (const auto& problem : problems)
            err << input << ": " << problem << "\n";
        if (!problems.empty())
            return 1;
        out << input << ": " << bytes.size() / LayoutOf(*kind).RecordSize() << " records, sound\n";
        return 0;
    } catch (const ChartToolError& e) {
        err << input << ": " << e.what() << "\n";
        return 1;
    }
}
