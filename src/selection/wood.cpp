#include "selection/wood.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr int LastWoodGroup = 11;

const char* ArrowLengthText(int index) {
    if (index < 0 || index >= static_cast<int>(WoodArrowLengthTexts.size()))
        throw std::out_of_range("wood arrow length index " + std::to_string(index) + " is not 0 to 7");
    return WoodArrowLengthTexts[static_cast<std::size_t>(index)];
}

} // namespace

int WoodGroup(int bowWeight, int bowTypeIndex) {
    if (bowTypeIndex < 0 || bowTypeIndex >= static_cast<int>(WoodBowTypeTexts.size()))
        throw std::out_of_range("wood bow type index " + std::to_string(bowTypeIndex) + " is not 0 to 2");
    // Bows under 40 pounds stay in the lightest band rather than forming a negative group.
    const int base = bowWeight < 40 ? 0 : (bowWeight - 40) / 5;
    return std::min(base + bowTypeIndex, LastWoodGroup);
}

std::string WoodKey(const WoodSelection& selection) {
    return ArrowLengthText(selection.ArrowLengthIndex) +
           std::to_string(WoodGroup(selection.BowWeight, selection.BowTypeIndex));
}

std::string WoodNotAvailableText(const WoodSelection& selection) {
    return "Sorry, not available for " + std::to_string(selection.BowWeight) + " Lbs Weight Bow and " +
           ArrowLengthText(selection.ArrowLengthIndex) + "'' Arrow Length";
}

WoodAnswer WoodChart::FindWoodShaft(const WoodSelection& selection, MessageDialogs& dialogs) {
    if (!ChartFileExists(fileName_)) {
        dialogs.MessageDlg(WoodFileMissingText, DialogKind::Error, 0);
        return {WoodAnswerKind::FileMissing, WoodFileMissingText};
    }
    // Re-opened on every lookup, so a chart replaced on disk is read afresh.
    file_.Open(fileName_, WoodRecordSize, RecordFile::Sharing::DenyWrite);
    const std::string key = WoodKey(selection);
    WoodAnswer answer{WoodAnswerKind::NotAvailable, {}};
    // The buffer holds the last record read; only its key is decoded on the way.
    std::array<unsigned char, WoodRecordSize> last{};
    bool read = false;
    const auto keepLast = [&] {
        if (read) {
            const auto fields = DecodeRecord(last.data(), WoodLayout);
            current_ = {fields[0], fields[1], fields[2]};
        }
    };
    try {
        while (!file_.Eof()) {
            const unsigned char* record = file_.Read();
            std::copy_n(record, WoodRecordSize, last.begin());
            read = true;
            if (ReadShortString(record, KeyCapacity) == key) {
                answer.Kind = WoodAnswerKind::Found;
                break;
            }
        }
    } catch (const InOutError&) {
        keepLast();
        throw;
    }
    keepLast();
    if (answer.Kind == WoodAnswerKind::NotAvailable) {
        answer.Text = WoodNotAvailableText(selection);
        dialogs.MessageDlg(answer.Text, DialogKind::Warning, 0);
    }
    file_.Rewind();
    return answer;
}
