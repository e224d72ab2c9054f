// Input: a byte choosing the chart kind, then CSV text for the chart tool.
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const ChartKind& kind = ChartKinds()[data[0] % ChartKinds().size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const auto records = ParseChartCsv(text, kind);
        const std::string bytes = BuildChart(records, kind);
        Require(bytes.size() == records.size() * kind.Layout.RecordSize());
        // What was built reads back to the same records and dumps to a CSV that parses the same.
        Require(ReadChart(bytes, kind) == records);
        Require(ParseChartCsv(WriteChartCsv(records, kind), kind) == records);
        // build warns of each record as check then reports it; check finds nothing else but missing
        // keys, which it is not asked for here.
        RecordCheck content(kind);
        std::vector<std::string> warned;
        for (std::size_t r = 0; r < records.size(); ++r)
            for (auto& problem : content.Problems(r + 1, records[r]))
                warned.push_back(std::move(problem));
        Require(CheckChart(bytes, kind, false) == warned);
    } catch (const ChartToolError&) {
    }
    return 0;
}
