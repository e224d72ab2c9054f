#include "selection/easton.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr int LastColumn = EastonColumnCount - 1;

// Column thresholds by bow type; the walk stops at the first threshold above the weight.
constexpr std::array<std::array<int, 13>, 4> ColumnThresholds{{
    {26, 31, 36, 41, 46, 51, 56, 61, 67, 73, 79, 85, 91},
    {41, 46, 51, 56, 61, 66, 72, 78, 84, 90, 96, 102, 108},
    {36, 41, 46, 51, 56, 61, 66, 72, 78, 84, 90, 96, 102},
    {31, 36, 41, 46, 51, 56, 61, 66, 72, 78, 84, 90, 96},
}};

// Overdraw factors in exact hundredths, so 60 x 1.05 is 63 and never 62.99...
constexpr std::array<int, 5> OverdrawHundredths{102, 105, 109, 113, 117};

// Pounds taken off per broadhead class: lighter heads want a stiffer column.
constexpr std::array<int, 4> BroadheadCorrection{9, 6, 3, 0};

template <typename Table> auto At(const Table& table, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(table.size()))
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " is out of range");
    return table[static_cast<std::size_t>(index)];
}

// Bounds of the recurve, round wheel, soft cam and hard cam with the lightest broadheads' class 0.
constexpr std::array<BowWeightBounds, 4> ClassZeroBounds{{{35, 94}, {50, 112}, {45, 106}, {40, 100}}};
constexpr int BoundsStepPerBroadheadClass = 3;

bool IsCompound(int bowType) {
    return bowType != 0;
}

} // namespace

BowWeightBounds BowWeightRange(int bowType, int broadheadClass) {
    const BowWeightBounds bounds = At(ClassZeroBounds, bowType, "bow type");
    At(BroadheadCorrection, broadheadClass, "broadhead class");
    const int lowering = BoundsStepPerBroadheadClass * broadheadClass;
    return {bounds.Minimum - lowering, bounds.Maximum - lowering};
}

int EffectiveWeight(const EastonSelection& selection) {
    std::int64_t weight = std::int64_t{selection.BowWeight} -
                          At(BroadheadCorrection, selection.BroadheadClass, "broadhead class");
    At(ColumnThresholds, selection.BowType, "bow type");
    if (IsCompound(selection.BowType)) {
        if (selection.OverdrawItem == 1)
            weight = weight * At(OverdrawHundredths, selection.OverdrawAmount, "overdraw amount") / 100;
        if (selection.ShortBowItem == 1)
            weight += 5;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(weight, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int ChartColumn(const EastonSelection& selection, int effectiveWeight) {
    const auto& thresholds = At(ColumnThresholds, selection.BowType, "bow type");
    const auto passed =
        std::upper_bound(thresholds.begin(), thresholds.end(), effectiveWeight) - thresholds.begin();
    // At or above the last threshold is the heaviest band, whatever the release; below the
    // first one the lightest.
    int column = std::clamp(static_cast<int>(passed) - 1, 0, LastColumn);
    if (!IsCompound(selection.BowType) && selection.ReleaseItem == 1 && column >= 2)
        --column;
    if (selection.FastFlightItem == 1 && column >= 2)
        --column;
    return column;
}

std::string ChartKey(int arrowLengthIndex, int column) {
    return std::to_string(std::int64_t{arrowLengthIndex} + 23) + std::to_string(column);
}

ChartRecord DecodeChartRecord(const unsigned char* record) {
    // Straight into the record's strings: every text fits a short string's own storage.
    ChartRecord chart;
    chart.Key = ShownText(record, KeyCapacity);
    const unsigned char* field = record + KeyCapacity + 1;
    for (auto& row : chart.Rows)
        for (std::string* text : {&row.Shaft, &row.Model, &row.Weight}) {
            *text = ShownText(field, EastonCapacities[1]);
            field += EastonCapacities[1] + 1;
        }
    return chart;
}

ScanAnswer ScanChart(const std::string& key, const std::function<void(const ChartRecord&)>& receiver) {
    return ScanChartFile(EastonChartFileName, EastonLayout, key,
                       [&](const unsigned char* record) { receiver(DecodeChartRecord(record)); });
}
