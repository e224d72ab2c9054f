// The chart tool's work: chart files to and from CSV text, and their check.
#pragma once

#include "selection/chartfile.h"

#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class ChartKind { Wood, Easton, Amo };

// Bad input, with the CSV line or record number and field in its text.
class ChartToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<ChartKind> ParseChartKind(std::string_view name);
const RecordLayout& LayoutOf(ChartKind kind);
// The CSV header's field names, in record order.
const std::vector<std::string>& FieldNames(ChartKind kind);
// Every key the calculators can form for this chart.
std::vector<std::string> ExpectedKeys(ChartKind kind);

using CsvRecord = std::vector<std::string>;

// CSV (UTF-8, header line first, RFC 4180 quoting) to records of 8-bit (Latin-1) texts.
std::vector<CsvRecord> ParseChartCsv(std::string_view text, ChartKind kind);
// Records to CSV in the canonical form: "\n" line ends, quotes only where needed.
std::string WriteChartCsv(const std::vector<CsvRecord>& records, ChartKind kind);

// Byte-exact chart: length bytes, unused bytes zero, no header.
std::string BuildChart(const std::vector<CsvRecord>& records, ChartKind kind);
// Throws ChartToolError for a partial record or a damaged length byte.
std::vector<CsvRecord> ReadChart(std::string_view bytes, ChartKind kind);
// Every problem found, one line each; empty for a sound chart. Without `missingKeys` the keys a
// calculator can form but no record holds are not listed.
std::vector<std::string> CheckChart(std::string_view bytes, ChartKind kind, bool missingKeys = true);

// The checks of a record's texts that check and build share, record after record: a repeated or
// empty key, and a weight that is not a whole number of grains.
class RecordCheck {
public:
    explicit RecordCheck(ChartKind kind);
    // `number` counts records from 1, in file order; a weight field marked damaged is not judged.
    std::vector<std::string> Problems(std::size_t number, const CsvRecord& fields,
                                      const std::vector<bool>& damaged = {});

private:
    ChartKind kind_;
    const std::vector<std::string>& names_; // the kind's field names, which live for the run
    std::map<std::string, std::size_t> firstRecordOfKey_;
};

// The most that build, dump and check read of a file: a chart holds a few hundred records, so
// this lies far above any real chart or its CSV.
inline constexpr std::size_t MaxInputBytes = std::size_t{64} << 20;

// The whole of a regular file of at most `limit` bytes, read once. A directory, a pipe, a device
// or a socket is refused without being read: a pipe may wait for a writer and a device may never
// end. A larger file, or one that grows past the limit while it is read, is refused too.
std::string ReadInputFile(const std::string& path, std::size_t limit = MaxInputBytes);

// The command line: build, dump, check, lookup. Returns the exit status.
int RunChartTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
