// CSV text to and from chart records: RFC 4180, UTF-8 text of Latin-1 characters.
#pragma once

#include "tools/chartkinds.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Bad input, with the CSV line or record number and field in its text.
class ChartToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using CsvRecord = std::vector<std::string>;

// CSV (UTF-8, header line first, RFC 4180 quoting) to records of 8-bit (Latin-1) texts.
std::vector<CsvRecord> ParseChartCsv(std::string_view text, const ChartKind& kind);
// Records to CSV in the canonical form: "\n" line ends, quotes only where needed.
std::string WriteChartCsv(const std::vector<CsvRecord>& records, const ChartKind& kind);

std::string Quoted(std::string_view text);
// A field of any length as a message quotes it: whole when short, else its first characters and
// its length, so a field of megabytes makes a short message.
std::string QuotedField(std::string_view utf8);
// Digits only, at least one.
bool IsWholeNumber(const std::string& text);
// Latin-1 text as UTF-8.
std::string ToUtf8(const std::string& latin1);
