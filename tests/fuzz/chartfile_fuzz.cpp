// The file path: a byte choosing the chart (and its key), then the chart's bytes, written as the
// chart file and looked up as the windows look it up, open, read, errors and all.
#include "selection/amo.h"
#include "selection/easton.h"
#include "selection/wood.h"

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
    if (size < 1)
        return 0;
    const int kind = data[0] % 3;
    const unsigned char* chart = data + 1;
    const std::size_t chartSize = size - 1;
    const int choice = data[0] / 3; // 0-85: the selection's arrow length and number
    try {
        if (kind == 0) {
            WriteChart(WoodChartFileName, chart, chartSize);
            const WoodSelection selection{40 + choice % 60, choice % 8, choice % 3};
            static WoodChart wood; // kept, as the wood window keeps it: each lookup re-opens the file
            static SilentDialogs dialogs;
            const WoodAnswer answer = wood.FindWoodShaft(selection, dialogs);
            const WoodRecord& record = wood.CurrentWoodRecord();
            Require(Shown(record.Key, 5) && Shown(record.Spine, 7) && Shown(record.Shaft, 5));
            Require(answer.Kind != WoodAnswerKind::FileMissing);
            if (answer.Kind == WoodAnswerKind::Found)
                Require(record.Key == WoodKey(selection));
        } else if (kind == 1) {
            WriteChart(EastonChartFileName, chart, chartSize);
            const std::string key = ChartKey(choice % 11, choice % 11);
            std::size_t handed = 0;
            const ScanAnswer answer = ScanChart(key, [&](const ChartRecord& record) {
                Require(record.Key == key);
                ++handed;
            });
            Require(answer != ScanAnswer::FileMissing && (answer == ScanAnswer::Found) == (handed > 0));
        } else {
            WriteChart(AmoChartFileName, chart, chartSize);
            std::size_t handed = 0;
            const ScanAnswer answer = ScanAmo(AmoKey(choice % 11, choice % 12), [&](const std::string& line) {
                Require(line.rfind("AMO Minimum Arrow Weight (Include all components) : ", 0) == 0 &&
                        line.ends_with(" grs") && line.find('\0') == std::string::npos);
                ++handed;
            });
            Require(answer != ScanAnswer::FileMissing && (answer == ScanAnswer::Found) == (handed > 0));
        }
    } catch (const InOutError& e) {
        // Only a chart that ends inside a record or holds a damaged length byte fails, and only with
        // the read-beyond-end error.
        const RecordLayout& layout = kind == 0 ? WoodLayout : kind == 1 ? EastonLayout : AmoLayout;
        Require(e.Code() == IoReadBeyondEnd && WalkChart(chart, chartSize, layout).Damaged);
    }
    return 0;
}
