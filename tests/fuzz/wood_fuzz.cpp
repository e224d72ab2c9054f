// Input: three bytes choosing weight, arrow length and bow type, then the wood chart's bytes.
#include "selection/wood.h"
#include "tools/chartcsv.h"

#include "fuzz_directory.h"

#include <cstdint>

namespace {

class SilentDialogs : public MessageDialogs {
public:
    void MessageDlg(const std::string& text, DialogKind, int helpContext) override {
        Require(!text.empty() && helpContext == 0);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterFuzzDirectory();
    if (size < 3)
        return 0;
    const WoodSelection selection{40 + data[0] % 60, data[1] % 8, data[2] % 3};
    WriteChart(WoodChartFileName, data + 3, size - 3);
    static WoodChart chart; // kept, as the wood window keeps it: each lookup re-opens the file
    static SilentDialogs dialogs;
    try {
        const WoodAnswer answer = chart.FindWoodShaft(selection, dialogs);
        const WoodRecord& record = chart.CurrentWoodRecord();
        Require(record.Key.size() <= 5 && record.Spine.size() <= 7 && record.Shaft.size() <= 5);
        if (answer.Kind == WoodAnswerKind::Found)
            Require(record.Key == WoodKey(selection));
    } catch (const InOutError& e) {
        Require(e.Code() == IoReadBeyondEnd && (size - 3) % WoodRecordSize != 0);
    }
    // The chart tool reads the same bytes.
    const std::string bytes(reinterpret_cast<const char*>(data + 3), size - 3);
    try {
        ReadChart(bytes, ChartKind::Wood);
    } catch (const ChartToolError&) {
        Require(!CheckChart(bytes, ChartKind::Wood).empty());
    }
    return 0;
}
