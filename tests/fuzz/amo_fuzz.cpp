// Input: a length byte and that many key bytes, then the AMO chart's bytes, scanned in memory as
// the AMO scan scans the chart it read. The first bytes also make a bow type and weight for the
// class table.
#include "selection/amo.h"
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 5) {
        std::int32_t weight;
        std::memcpy(&weight, data + 1, sizeof weight);
        const int amoClass = AmoClass(data[0] % 4, weight);
        Require(amoClass >= 0 && amoClass < AmoClassCount);
    }
    if (size < 1)
        return 0;
    const std::size_t keyLength = std::min<std::size_t>(data[0] % 7, size - 1);
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    const std::span<const unsigned char> chart(data + 1 + keyLength, size - 1 - keyLength);

    const ChartWalk walk = WalkChart(chart.data(), chart.size(), AmoLayout);
    std::size_t expected = 0;
    for (const unsigned char* record : walk.Records)
        expected += KeyOf(record) == key;
    std::size_t handed = 0;
    bool failed = false;
    static std::string line; // reused from match to match, as the scan reuses it
    try {
        VisitRecords(chart, AmoLayout, AmoChartFileName, [&](const unsigned char* record) {
            if (!KeyEquals(record, key))
                return true;
            Require(KeyOf(record) == key);
            const std::string_view weight = ShownView(record + KeyCapacity + 1, AmoCapacities[1]);
            WriteAmoLine(line, AmoLinePattern, weight);
            Require(line == AmoLine(weight) && line.starts_with("AMO Minimum Arrow Weight (Include all components) : ") && line.ends_with(" grs") &&
                    line.find('\0') == std::string::npos);
            ++handed;
            return true;
        });
    } catch (const InOutError& e) {
        Require(e.Code() == IoReadBeyondEnd && e.FileName() == AmoChartFileName);
        failed = true;
    }
    Require(handed == expected && failed == walk.Damaged);

    RequireToolReading(chart.data(), chart.size(), KindNamed("amo"));
    return 0;
}
