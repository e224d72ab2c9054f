#include "selection/wood.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr int LastWoodGroup = WoodGroupCount - 1;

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
    //: A message box's text: %1 is the bow weight in pounds, %2 the arrow length in inches ('' is
    //: the inch mark).
    const char* pattern = QM_TR_NOOP("Wood", "Sorry, not available for %1 Lbs Weight Bow and %2'' Arrow Length");
    return FillPlaceholders(CoreTr("Wood", pattern),
                            {std::to_string(selection.BowWeight), ArrowLengthText(selection.ArrowLengthIndex)});
}

std::string WoodFileMissingText(const std::string& fileName) {
    //: A message box's text: %1 is the chart's file name.
    return FillPlaceholders(CoreTr("Wood", QM_TR_NOOP("Wood", "File %1 not Found!")), {fileName});
}

WoodRecord DecodeWoodRecord(const unsigned char* record) {
    const auto fields = ShownFields(record, WoodLayout);
    return {fields[0], fields[1], fields[2]};
}

WoodAnswer WoodChart::FindWoodShaft(const WoodSelection& selection, MessageDialogs& dialogs) {
    // Re-opened on every lookup, so a chart replaced on disk is read afresh.
    if (!file_.OpenIfPresent(fileName_, ChartFile::Sharing::DenyWrite)) {
        const std::string text = WoodFileMissingText(fileName_);
        dialogs.MessageDlg(text, DialogKind::Error, 0);
        return {WoodAnswerKind::FileMissing, text};
    }
    const std::string key = WoodKey(selection);
    // The current record ends up as the last record read: the match, or the chart's last record,
    // or before a damaged or cut record the one in front of it.
    const unsigned char* last = nullptr;
    bool found = false;
    try {
        VisitRecords(file_.ReadAll(), WoodLayout, fileName_, [&](const unsigned char* record) {
            last = record;
            found = KeyEquals(record, key);
            return !found; // the wood chart stops at the first equal key
        });
    } catch (const InOutError&) {
        if (last)
            current_ = DecodeWoodRecord(last);
        throw;
    }
    if (last)
        current_ = DecodeWoodRecord(last);
    WoodAnswer answer{found ? WoodAnswerKind::Found : WoodAnswerKind::NotAvailable, {}};
    if (answer.Kind == WoodAnswerKind::NotAvailable) {
        answer.Text = WoodNotAvailableText(selection);
        dialogs.MessageDlg(answer.Text, DialogKind::Warning, 0);
    }
    return answer;
}
