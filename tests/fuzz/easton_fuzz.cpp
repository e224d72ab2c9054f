// Input: a length byte and that many key bytes, then the Easton chart's bytes, scanned in memory
// as the chart scan scans its read buffer. The first 36 bytes also make an arbitrary selection
// for the weight and column arithmetic.
#include "selection/easton.h"
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(EastonSelection)) {
        EastonSelection selection;
        std::memcpy(&selection, data, sizeof selection);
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

    // Every record whose key reads equal is handed over, in order, and no other.
    std::vector<const unsigned char*> expected;
    for (std::size_t at = 0; at + EastonRecordSize <= chart.size(); at += EastonRecordSize)
        if (KeyOf(chart.data() + at) == key)
            expected.push_back(chart.data() + at);
    std::size_t handed = 0;
    ScanRecordBytes(chart, EastonRecordSize, KeyMatcher(key), [&](const unsigned char* record) {
        Require(handed < expected.size() && record == expected[handed]);
        const ChartRecord decoded = DecodeChartRecord(record);
        Require(Shown(decoded.Key, 5) && key.starts_with(decoded.Key));
        for (const auto& row : decoded.Rows)
            Require(Shown(row.Shaft, 7) && Shown(row.Model, 7) && Shown(row.Weight, 7));
        ++handed;
    });
    Require(handed == expected.size());

    RequireToolReading(chart.data(), chart.size(), ChartKind::Easton);
    return 0;
}
