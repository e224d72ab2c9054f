// Input: a length byte and that many key bytes, then the AMO chart's bytes. The first bytes
// also make a bow type and weight for the class table.
#include "selection/amo.h"
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterFuzzDirectory();
    if (size >= 5) {
        std::int32_t weight;
        std::memcpy(&weight, data + 1, sizeof weight);
        const int amoClass = AmoClass(data[0] % 4, weight);
        Require(amoClass >= 0 && amoClass <= 11);
    }
    if (size < 1)
        return 0;
    const std::size_t keyLength = std::min<std::size_t>(data[0] % 6, size - 1);
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    const std::uint8_t* chart = data + 1 + keyLength;
    const std::size_t chartSize = size - 1 - keyLength;
    WriteChart(AmoChartFileName, chart, chartSize);
    std::size_t handed = 0;
    try {
        const ScanAnswer answer = ScanAmo(key, [&](const std::string& line) {
            Require(line.size() <= 63 && line.rfind(AmoLinePrefix, 0) == 0);
            ++handed;
        });
        Require((answer == ScanAnswer::Found) == (handed > 0));
    } catch (const InOutError& e) {
        Require(e.Code() == IoReadBeyondEnd && chartSize % AmoRecordSize != 0);
    }
    const std::string bytes(reinterpret_cast<const char*>(chart), chartSize);
    try {
        ReadChart(bytes, ChartKind::Amo);
    } catch (const ChartToolError&) {
        Require(!CheckChart(bytes, ChartKind::Amo).empty());
    }
    return 0;
}
