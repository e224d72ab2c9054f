#include "selection/wood.h"

#include <algorithm>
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
    while (!file_.Eof()) {
        const auto fields = DecodeRecord(file_.Read(), WoodLayout);
        current_ = {fields[0], fields[1], fields[2]};
        if (current_.Key == key) {
            answer.Kind = WoodAnswerKind::Found;
            break;
        }
    }
    if (answer.Kind == WoodAnswerKind::NotAvailable) {
        answer.Text = WoodNotAvailableText(selection);
        dialogs.MessageDlg(answer.Text, DialogKind::Warning, 0);
    }
    file_.Rewind();
    return answer;
}
