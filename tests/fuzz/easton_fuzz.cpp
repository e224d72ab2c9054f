// Input: a length byte and that many key bytes, then the Easton chart's bytes, scanned in memory
// as the chart scan scans the chart it read. The first 15 bytes also make a selection for the
// weight and column arithmetic: each choice from a list one byte, reaching one step past either
// end of its list, so a choice out of range is met now and then, not at nearly every run; the bow
// weight and the arrow length (which only names the key) four bytes each, any int.
#include "selection/easton.h"
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 15) {
        const auto pick = [data](std::size_t at, std::size_t count) {
            return static_cast<std::int32_t>(data[at] % (count + 2)) - 1;
        };
        EastonSelection selection;
        selection.BowType = pick(0, EastonBowTypeTexts.size());
        std::memcpy(&selection.BowWeight, data + 1, sizeof selection.BowWeight);
        std::memcpy(&selection.ArrowLengthIndex, data + 5, sizeof selection.ArrowLengthIndex);
        selection.BroadheadClass = pick(9, BroadheadTexts.size());
        selection.FastFlightItem = pick(10, FastFlightTexts.size());
        selection.ReleaseItem = pick(11, ReleaseTexts.size());
        selection.OverdrawItem = pick(12, OverdrawTexts.size());
        selection.OverdrawAmount = pick(13, OverdrawAmountTexts.size());
        selection.ShortBowItem = pick(14, ShortBowTexts.size());
        try {
            const int weight = EffectiveWeight(selection);
            const int column = ChartColumn(selection, weight);
            Require(column >= 0 && column < EastonColumnCount);
            Require(ChartKey(selection.ArrowLengthIndex, column).size() >= 2);
        } catch (const std::out_of_range&) {
        }
    }
    if (size < 1)
        return 0;
    const std::size_t keyLength = std::min<std::size_t>(data[0] % 7, size - 1);
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    const std::span<const unsigned char> chart(data + 1 + keyLength, size - 1 - keyLength);

    // Every record whose key is equal is handed over, in order, and no other, until a damaged or cut
    // record ends the scan with the read error.
    const ChartWalk walk = WalkChart(chart.data(), chart.size(), EastonLayout);
    std::vector<const unsigned char*> expected;
    for (const unsigned char* record : walk.Records)
        if (KeyOf(record) == key)
            expected.push_back(record);
    std::size_t handed = 0;
    bool failed = false;
    try {
        VisitRecords(chart, EastonLayout, EastonChartFileName, [&](const unsigned char* record) {
            if (!KeyEquals(record, key))
                return true;
            Require(handed < expected.size() && record == expected[handed]);
            const ChartRecord decoded = DecodeChartRecord(record);
            Require(Shown(decoded.Key, 5) && key.starts_with(decoded.Key));
            for (const auto& row : decoded.Rows)
                Require(Shown(row.Shaft, 7) && Shown(row.Model, 7) && Shown(row.Weight, 7));
            ++handed;
            return true;
        });
    } catch (const InOutError& e) {
        Require(e.Code() == IoReadBeyondEnd && e.FileName() == EastonChartFileName);
        failed = true;
    }
    Require(handed == expected.size() && failed == walk.Damaged);

    RequireToolReading(chart.data(), chart.size(), KindNamed("easton"));
    return 0;
}
