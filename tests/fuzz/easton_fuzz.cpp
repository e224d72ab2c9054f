// Input: a length byte and that many key bytes, then the Easton chart's bytes. The first 36
// bytes also make an arbitrary selection for the weight and column arithmetic.
#include "selection/easton.h"
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterFuzzDirectory();
    if (size >= sizeof(EastonSelection)) {
        EastonSelection selection;
        std::memcpy(&selection, data, sizeof selection);
        try {
            const int weight = EffectiveWeight(selection);
            const int column = ChartColumn(selection, weight);
            Require(column >= 0 && column <= 10);
            Require(ChartKey(selection.ArrowLengthIndex, column).size() >= 2);
        } catch (const std::out_of_range&) {
        }
    }
    if (size < 1)
        return 0;
    const std::size_t keyLength = std::min<std::size_t>(data[0] % 6, size - 1);
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    const std::uint8_t* chart = data + 1 + keyLength;
    const std::size_t chartSize = size - 1 - keyLength;
    WriteChart(EastonChartFileName, chart, chartSize);
    std::size_t handed = 0;
    try {
        const ScanAnswer answer = ScanChart(key, [&](const ChartRecord& record) {
            Require(record.Key == key);
            for (const auto& row : record.Rows)
                Require(row.Shaft.size() <= 7 && row.Model.size() <= 7 && row.Weight.size() <= 7);
            ++handed;
        });
        Require((answer == ScanAnswer::Found) == (handed > 0));
    } catch (const InOutError& e) {
        Require(e.Code() == IoReadBeyondEnd && chartSize % EastonRecordSize != 0);
    }
    const std::string bytes(reinterpret_cast<const char*>(chart), chartSize);
    try {
        ReadChart(bytes, ChartKind::Easton);
    } catch (const ChartToolError&) {
        Require(!CheckChart(bytes, ChartKind::Easton).empty());
    }
    return 0;
}
