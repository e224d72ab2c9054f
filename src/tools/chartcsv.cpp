#include "tools/chartcsv.h"

#include "selection/amo.h"
#include "selection/easton.h"
#include "selection/wood.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace {

struct CsvRow {
    std::size_t Line;
    std::vector<std::string> Fields;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// RFC 4180: commas between fields, quotes around a field that holds a comma, quote or line end.
std::vector<CsvRow> SplitCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    std::size_t i = 0;
    std::size_t line = 1;
    const std::size_t n = text.size();
    while (i < n) {
        CsvRow row{line, {}};
        for (;;) {
            std::string field;
            if (i < n && text[i] == '"') {
                const std::size_t opened = line;
                ++i;
                for (;;) {
                    if (i >= n)
                        throw ChartToolError("line " + std::to_string(opened) + ", field " +
                                             std::to_string(row.Fields.size() + 1) +
                                             ": quoted field not closed");
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n')
                        ++line;
                    field += text[i++];
                }
                if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                    throw ChartToolError("line " + std::to_string(line) + ", field " +
                                         std::to_string(row.Fields.size() + 1) +
                                         ": text after the closing quote");
            } else {
                while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (text[i] == '"')
                        throw ChartToolError("line " + std::to_string(line) + ", field " +
                                             std::to_string(row.Fields.size() + 1) +
                                             ": a quote inside an unquoted field");
                    field += text[i++];
                }
            }
            row.Fields.push_back(std::move(field));
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < n && text[i] == '\r') {
                if (i + 1 >= n || text[i + 1] != '\n')
                    throw ChartToolError("line " + std::to_string(line) +
                                         ": a carriage return without line feed");
                ++i;
            }
            if (i < n && text[i] == '\n') {
                ++i;
                ++line;
            }
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// UTF-8 to the charts' 8-bit characters (Latin-1).
std::string ToLatin1(const std::string& utf8, const std::string& where) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const bool pair = (c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
                          (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (!pair)
            throw ChartToolError(where + ": not UTF-8 text of Latin-1 characters");
        out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    }
    return out;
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

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvField(ToUtf8(fields[i]));
    }
    return line + "\n";
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ChartToolError("cannot open " + path + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw ChartToolError("cannot read " + path);
    return text.str();
}

// Written beside the target and renamed over it, so a failed build leaves no half chart.
void WriteWholeFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw ChartToolError("cannot write " + temporary + ": " + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            throw ChartToolError("cannot write " + temporary);
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        std::remove(temporary.c_str());
        throw ChartToolError("cannot write " + path + ": " + std::strerror(err));
    }
}

const char* Usage = R"(Usage: quillmar-charts build KIND in.csv out.DAx
       quillmar-charts dump KIND chart-file        (CSV to standard output)
       quillmar-charts check KIND chart-file

KIND is wood (QUILLMAR.DA1, 20-byte records), easton (QUILLMAR.DA2, 174-byte
records) or amo (QUILLMAR.DA3, 14-byte records); it is always named, never
guessed from the file name.

CSV: UTF-8 text, a header line naming the fields in record order
  wood    Key,Spine,Shaft
  easton  Key,Shaft1,Model1,Weight1,...,Shaft7,Model7,Weight7
  amo     Key,MinWeight
then one line per record in file order; RFC 4180 quoting where a field holds
a comma or a quote. Texts are stored as Latin-1 bytes; Key fits 5 characters,
the other fields 7 (wood Shaft 5).

build writes the chart byte for byte (length bytes, unused bytes zero, no
header); dump writes the canonical CSV, so dump gives back a canonical CSV
exactly; check reports a partial record, damaged length bytes, repeated keys
and every key the calculators can form that the chart lacks.
Exit status: 0 done, 1 bad input or a failed check, 2 bad command line.
)";

} // namespace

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

std::vector<std::string> FieldNames(ChartKind kind) {
    switch (kind) {
    case ChartKind::Wood:
        return {"Key", "Spine", "Shaft"};
    case ChartKind::Easton: {
        std::vector<std::string> names{"Key"};
        for (int row = 1; row <= 7; ++row)
            for (const char* name : {"Shaft", "Model", "Weight"})
                names.push_back(name + std::to_string(row));
        return names;
    }
    case ChartKind::Amo:
        break;
    }
    return {"Key", "MinWeight"};
}

std::vector<std::string> ExpectedKeys(ChartKind kind) {
    std::vector<std::string> keys;
    switch (kind) {
    case ChartKind::Wood:
        for (const char* length : WoodArrowLengthTexts)
            for (int group = 0; group <= 11; ++group)
                keys.push_back(length + std::to_string(group));
        break;
    case ChartKind::Easton:
        for (int length = 0; length < static_cast<int>(EastonArrowLengthTexts.size()); ++length)
            for (int column = 0; column <= 10; ++column)
                keys.push_back(ChartKey(length, column));
        break;
    case ChartKind::Amo:
        for (int length = 0; length < static_cast<int>(EastonArrowLengthTexts.size()); ++length)
            for (int amoClass = 0; amoClass <= 11; ++amoClass)
                keys.push_back(AmoKey(length, amoClass));
        break;
    }
    return keys;
}

std::vector<CsvRecord> ParseChartCsv(std::string_view text, ChartKind kind) {
    const auto rows = SplitCsv(text);
    const auto names = FieldNames(kind);
    if (rows.empty())
        throw ChartToolError("line 1: the header line is missing");
    if (rows.front().Fields != names) {
        std::string expected;
        for (const auto& name : names)
            expected += (expected.empty() ? "" : ",") + name;
        throw ChartToolError("line 1: the header must read " + expected);
    }
    const auto& capacities = LayoutOf(kind).Capacities;
    std::vector<CsvRecord> records;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const std::string line = "line " + std::to_string(row.Line);
        if (row.Fields.size() != names.size())
            throw ChartToolError(line + ": " + std::to_string(row.Fields.size()) + " fields, expected " +
                                 std::to_string(names.size()));
        CsvRecord record;
        for (std::size_t f = 0; f < row.Fields.size(); ++f) {
            const std::string where = line + ", field " + names[f];
            std::string field = ToLatin1(row.Fields[f], where);
            if (field.size() > capacities[f])
                throw ChartToolError(where + ": " + Quoted(row.Fields[f]) + " has " +
                                     std::to_string(field.size()) + " characters, at most " +
                                     std::to_string(capacities[f]) + " fit");
            record.push_back(std::move(field));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string WriteChartCsv(const std::vector<CsvRecord>& records, ChartKind kind) {
    std::string text = CsvLine(FieldNames(kind));
    for (const auto& record : records)
        text += CsvLine(record);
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
    const auto names = FieldNames(kind);
    if (bytes.size() % size != 0)
        throw ChartToolError("record " + std::to_string(bytes.size() / size + 1) + ": partial record of " +
                             std::to_string(bytes.size() % size) + " bytes (records are " +
                             std::to_string(size) + " bytes)");
    std::vector<CsvRecord> records;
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

std::vector<std::string> CheckChart(std::string_view bytes, ChartKind kind) {
    std::vector<std::string> problems;
    const auto& layout = LayoutOf(kind);
    const std::size_t size = layout.RecordSize();
    const auto names = FieldNames(kind);
    const std::size_t whole = bytes.size() / size;
    if (bytes.size() % size != 0)
        problems.push_back("size " + std::to_string(bytes.size()) + " bytes is not a whole number of " +
                           std::to_string(size) + "-byte records: record " + std::to_string(whole + 1) +
                           " has only " + std::to_string(bytes.size() % size) + " bytes");
    std::map<std::string, std::size_t> firstRecordOfKey;
    for (std::size_t r = 0; r < whole; ++r) {
        const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + r * size);
        std::size_t at = 0;
        for (std::size_t f = 0; f < layout.Capacities.size(); ++f) {
            if (record[at] > layout.Capacities[f])
                problems.push_back("record " + std::to_string(r + 1) + ", field " + names[f] +
                                   ": length byte " + std::to_string(record[at]) + " above capacity " +
                                   std::to_string(layout.Capacities[f]));
            at += layout.Capacities[f] + 1;
        }
        const std::string key = ReadShortString(record, KeyCapacity);
        const auto [first, inserted] = firstRecordOfKey.emplace(key, r + 1);
        if (!inserted)
            problems.push_back("record " + std::to_string(r + 1) + ", field Key: " + Quoted(ToUtf8(key)) +
                               " repeats record " + std::to_string(first->second));
    }
    for (const auto& key : ExpectedKeys(kind))
        if (!firstRecordOfKey.contains(key))
            problems.push_back("key " + Quoted(key) + " is missing");
    return problems;
}

int RunChartTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return 0;
    }
    const std::string& command = args.empty() ? std::string() : args[0];
    const std::size_t wanted = command == "build" ? 4 : 3;
    if ((command != "build" && command != "dump" && command != "check") || args.size() != wanted) {
        err << Usage;
        return 2;
    }
    const auto kind = ParseChartKind(args[1]);
    if (!kind) {
        err << "quillmar-charts: unknown chart kind " << Quoted(args[1]) << " (wood, easton or amo)\n";
        return 2;
    }
    const std::string& input = args[2];
    try {
        if (command == "build") {
            const auto records = ParseChartCsv(ReadWholeFile(input), *kind);
            WriteWholeFile(args[3], BuildChart(records, *kind));
            out << args[3] << ": " << records.size() << " records\n";
            return 0;
        }
        if (command == "dump") {
            out << WriteChartCsv(ReadChart(ReadWholeFile(input), *kind), *kind);
            return 0;
        }
        const std::string bytes = ReadWholeFile(input);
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
