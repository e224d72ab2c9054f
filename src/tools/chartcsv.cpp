/*
 * Turns CSV records into a chart's bytes and back, and checks a chart's bytes. Every record has
 * the same size, fixed by the kind's layout, and within it each field is a length byte followed by
 * its capacity in bytes; ReadChart and CheckChart walk the fields by that rule. RecordCheck
 * remembers the first record number of each key across calls, so one instance must see a chart's
 * records once, in file order.
 */
#include "tools/chartcsv.h"

#include <algorithm>


std::string BuildChart(const std::vector<CsvRecord>& records, const ChartKind& kind) {
    const auto& layout = kind.Layout;
    const std::size_t size = layout.RecordSize();
    // Zero-filled, so bytes a short field leaves unused stay zero.
    std::string bytes(records.size() * size, '\0');
    for (std::size_t r = 0; r < records.size(); ++r) {
        try {
            // EncodeRecord's std::length_error is thrown again as a ChartToolError naming the
            // record, counted from 1.
            EncodeRecord(reinterpret_cast<unsigned char*>(bytes.data() + r * size), layout, records[r]);
        } catch (const std::length_error& e) {
            throw ChartToolError("record " + std::to_string(r + 1) + ": " + e.what());
        }
    }
    return bytes;
}

std::vector<CsvRecord> ReadChart(std::string_view bytes, const ChartKind& kind) {
    const auto& layout = kind.Layout;
    const std::size_t size = layout.RecordSize();
    const auto& names = kind.FieldNames;
    // With 10-byte records and 25 bytes, record 3 is reported as a partial record of 5 bytes.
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
            // Every length byte is checked before DecodeRecord reads the record, so a byte above
            // its field's capacity stops the whole read here.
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

RecordCheck::RecordCheck(const ChartKind& kind) : kind_(kind) {}

std::vector<std::string> RecordCheck::Problems(std::size_t number, const CsvRecord& fields,
                                               const std::vector<bool>& damaged) {
    std::vector<std::string> problems;
    const auto record = [number] { return "record " + std::to_string(number); };
    // A record with no fields counts as an empty key; empty keys still enter the map, so a second
    // one is reported as a repeat as well.
    const std::string key = fields.empty() ? std::string() : fields[0];
    if (key.empty())
        problems.push_back(record() + ", field Key: empty");
    for (std::size_t f = 0; f < fields.size() && f < kind_.FieldNames.size(); ++f)
        if (!(f < damaged.size() && damaged[f]) && fields[f].find('\0') != std::string::npos)
            problems.push_back(record() + ", field " + kind_.FieldNames[f] + ": a NUL byte");
    // Only a key's first record is kept, so record 9 repeating the key of records 2 and 5 names
    // record 2.
    const auto [first, inserted] = firstRecordOfKey_.emplace(key, number);
    if (!inserted)
        problems.push_back(record() + ", field Key: " + Quoted(ToUtf8(key)) + " repeats record " +
                           std::to_string(first->second));
    // The weights a window shows as grains: beside each shaft named, and the AMO minimum.
    const auto weight = [&](std::size_t f) {
        if (f < fields.size() && !(f < damaged.size() && damaged[f]) && !IsWholeNumber(fields[f]))
            problems.push_back(record() + ", field " + kind_.FieldNames[f] + ": " + Quoted(ToUtf8(fields[f])) +
                               " is not a whole number of grains");
    };
    for (const WeightField& w : kind_.Weights) {
        const auto given = [&fields](std::size_t f) { return f < fields.size() && !fields[f].empty(); };
        // A weight without Beside is always judged; one with Beside is judged when its shaft or
        // the weight is non-empty, so a wholly empty row passes, while a named shaft with an empty
        // weight is reported, an empty text not being a whole number.
        if (!w.Beside || given(*w.Beside) || given(w.Field))
            weight(w.Field);
    }
    return problems;
}

std::vector<std::string> CheckChart(std::string_view bytes, const ChartKind& kind, bool missingKeys) {
    std::vector<std::string> problems;
    const auto& layout = kind.Layout;
    const std::size_t size = layout.RecordSize();
    const auto& names = kind.FieldNames;
    // Only whole records are read; a trailing partial one is reported once and its bytes are not
    // looked at.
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
            // Unlike ReadChart, a damaged length byte is noted and reading goes on, so one check
            // lists every problem; the field is still passed to ReadShortString with its capacity.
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
    // Sorted once so each expected key costs one binary search; keys of damaged records take part
    // as read.
    std::sort(keys.begin(), keys.end());
    for (const auto& key : kind.ExpectedKeys)
        if (!std::binary_search(keys.begin(), keys.end(), key))
            problems.push_back("key " + Quoted(key) + " is missing");
    return problems;
}

