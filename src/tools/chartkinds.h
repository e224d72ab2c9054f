// The chart kinds the tool knows, one entry each in one table: adding a chart kind is adding its entry.
#pragma once

#include "selection/chartfile.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Choices;

// A weight a window shows as grains: judged as a whole number wherever given, or with `Beside` only
// where that field (the shaft it weighs) or the weight itself is given.
struct WeightField {
    std::size_t Field;
    std::optional<std::size_t> Beside;
};

struct ChartKind {
    std::string_view Name; // on the command line
    const RecordLayout& Layout;
    std::vector<std::string> FieldNames; // the CSV header's, in record order
    std::vector<std::string> ExpectedKeys; // every key the calculators can form for this chart
    std::vector<WeightField> Weights;
    // What the chart's window would show for the choices: exit status 0, or 1 with its message.
    int (*Lookup)(Choices& choices, std::ostream& out, std::ostream& err);
};

std::span<const ChartKind> ChartKinds();
// The kind of that name; null for none.
const ChartKind* FindChartKind(std::string_view name);
// The kind of that name, which must be one: for code that names a kind.
const ChartKind& KindNamed(std::string_view name);
