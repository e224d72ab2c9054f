// The chart tool's work: chart files to and from CSV text, their check, and the command line.
#pragma once

#include "selection/chartfile.h"
#include "tools/chartkinds.h"
#include "tools/csv.h"
#include "tools/files.h"

#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Byte-exact chart: length bytes, unused bytes zero, no header.
std::string BuildChart(const std::vector<CsvRecord>& records, const ChartKind& kind);
// Throws ChartToolError for a partial record or a damaged length byte.
std::vector<CsvRecord> ReadChart(std::string_view bytes, const ChartKind& kind);
// Every problem found, one line each; empty for a sound chart. Without `missingKeys` the keys a
// calculator can form but no record holds are not listed.
std::vector<std::string> CheckChart(std::string_view bytes, const ChartKind& kind, bool missingKeys = true);

// The checks of a record's texts that check and build share, record after record: a repeated or
// empty key, and a weight that is not a whole number of grains.
class RecordCheck {
public:
    explicit RecordCheck(const ChartKind& kind);
    // `number` counts records from 1, in file order; a weight field marked damaged is not judged.
    std::vector<std::string> Problems(std::size_t number, const CsvRecord& fields,
                                      const std::vector<bool>& damaged = {});

private:
    const ChartKind& kind_; // an entry of ChartKinds(), which lives for the run
    std::map<std::string, std::size_t> firstRecordOfKey_;
};

// The command line: build, dump, check, lookup. Returns the exit status.
int RunChartTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
