// Input: three bytes choosing weight, arrow length and bow type, then the wood chart's bytes,
// searched in memory as the wood lookup searches the chart it read.
#include "selection/wood.h"
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const WoodSelection selection{40 + data[0] % 60, data[1] % 8, data[2] % 3};
    const int group = WoodGroup(selection.BowWeight, selection.BowTypeIndex);
    Require(group >= 0 && group < WoodGroupCount);
    const std::string key = WoodKey(selection);
    const std::span<const unsigned char> chart(data + 3, size - 3);

    // The first record whose key is equal, and no other, is the one found; a damaged or cut record
    // met before it is the read error.
    const ChartWalk walk = WalkChart(chart.data(), chart.size(), WoodLayout);
    const unsigned char* first = nullptr;
    for (const unsigned char* record : walk.Records)
        if (first == nullptr && KeyOf(record) == key)
            first = record;
    const unsigned char* found = nullptr;
    bool failed = false;
    try {
        VisitRecords(chart, WoodLayout, WoodChartFileName, [&](const unsigned char* record) {
            found = KeyEquals(record, key) ? record : nullptr;
            return found == nullptr;
        });
    } catch (const InOutError& e) {
        Require(e.Code() == IoReadBeyondEnd && e.FileName() == WoodChartFileName);
        failed = true;
    }
    Require(found == first && failed == (first == nullptr && walk.Damaged));
    if (found) {
        const WoodRecord record = DecodeWoodRecord(found);
        Require(Shown(record.Key, 5) && Shown(record.Spine, 7) && Shown(record.Shaft, 5));
        Require(key.starts_with(record.Key));
    }

    RequireToolReading(chart.data(), chart.size(), KindNamed("wood"));
    return 0;
}
