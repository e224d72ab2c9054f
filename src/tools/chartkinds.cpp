/*
 * Builds the table of chart kinds on first use and finds entries in it by name. Each entry pairs a
 * record layout with its CSV field names, every key the calculators can form, the weight fields to
 * judge and the function that performs its lookup.
 */
#include "tools/chartkinds.h"

#include "selection/amo.h"
#include "selection/easton.h"
#include "selection/wood.h"
#include "tools/lookup.h"

#include <stdexcept>

namespace {

// Each key is the arrow-length text followed by the group number, so 8 lengths times 12 groups
// give 96 keys, such as "2311".
std::vector<std::string> WoodKeys() {
    std::vector<std::string> keys;
    for (const char* length : WoodArrowLengthTexts)
        for (int group = 0; group < WoodGroupCount; ++group)
            keys.push_back(length + std::to_string(group));
    return keys;
}

// Every arrow length of the Easton window with every number from 0 to `count` - 1.
std::vector<std::string> EastonKeys(int count, std::string (*key)(int, int)) {
    std::vector<std::string> keys;
    for (int length = 0; length < static_cast<int>(EastonArrowLengthTexts.size()); ++length)
        for (int n = 0; n < count; ++n)
            keys.push_back(key(length, n));
    return keys;
}

std::vector<std::string> EastonFieldNames() {
    std::vector<std::string> names{"Key"};
    for (int row = 1; row <= EastonRowCount; ++row)
        for (const char* name : {"Shaft", "Model", "Weight"})
            names.push_back(name + std::to_string(row));
    return names;
}

// Each row's weight, judged where its shaft or the weight is given.
std::vector<WeightField> EastonWeights() {
    std::vector<WeightField> weights;
    // Each row takes three fields after Key: the shaft at 1, 4, 7 and so on, its weight two
    // further on, so row 1 gives field 3 judged beside field 1.
    for (std::size_t shaft = 1; shaft + 2 < EastonCapacities.size(); shaft += 3)
        weights.push_back({shaft + 2, shaft});
    return weights;
}

} // namespace

std::span<const ChartKind> ChartKinds() {
    // A function-local static, built on the first call and kept for the run, so the span and
    // references to its entries stay valid; the amo entry judges field 1 wherever it is given.
    static const std::vector<ChartKind> kinds{
        {"wood", WoodLayout, {"Key", "Spine", "Shaft"}, WoodKeys(), {}, LookupWood},
        {"easton", EastonLayout, EastonFieldNames(), EastonKeys(EastonColumnCount, ChartKey), EastonWeights(),
         LookupEaston},
        {"amo", AmoLayout, {"Key", "MinWeight"}, EastonKeys(AmoClassCount, AmoKey), {{1, std::nullopt}},
         LookupAmo},
    };
    return kinds;
}

const ChartKind* FindChartKind(std::string_view name) {
    for (const ChartKind& kind : ChartKinds())
        if (kind.Name == name)
            return &kind;
    return nullptr;
}

const ChartKind& KindNamed(std::string_view name) {
    const ChartKind* kind = FindChartKind(name);
    // Throws std::invalid_argument for an unknown name, where FindChartKind returns null.
    if (!kind)
        throw std::invalid_argument("no chart kind " + std::string(name));
    return *kind;
}
