/*
 * Runs "lookup KIND": the command line after the kind is turned into a map of option names to
 * values, "--charts" is taken out of it, and the rest goes into Choices. Each kind's Lookup reads
 * its options through Pick and Number, which remove what they read, then calls Finish, which
 * refuses any option left over. Only after that does it scan the charts and print what the window
 * would show. The chart directory is the current directory only while the lookup runs. Exit codes
 * are 2 for a bad command line or choice, 1 for a missing chart or record or an input error, and 0
 * otherwise.
 */
#include "tools/lookup.h"

#include "selection/amo.h"
#include "datafiles/datafiles.h"
#include "selection/easton.h"
#include "selection/wood.h"
#include "tools/chartkinds.h"
#include "tools/usage.h"

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>

namespace {

// "--name value" and "--name=value"; a repeated option is refused.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::size_t from,
                                    std::ostream& err) {
    Options options;
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A bare "--" and any word without the prefix end the parse; no positional arguments are
        // taken after the kind.
        if (!arg.starts_with("--") || arg.size() == 2) {
            err << "quillmar-charts: " << Quoted(arg) << " is not an option\n";
            return std::nullopt;
        }
        std::string name = arg.substr(2);
        std::string value;
        // "--length=28" splits at the first "=" into name "length" and value "28"; "--x=" gives an
        // empty value.
        if (const auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            err << "quillmar-charts: --" << name << " wants a value\n";
            return std::nullopt;
        }
        // emplace leaves the map unchanged for a name already present, so "--length 28
        // --length=29" is refused rather than the second value winning.
        if (!options.emplace(name, value).second) {
            err << "quillmar-charts: --" << name << " is given twice\n";
            return std::nullopt;
        }
    }
    return options;
}

// The length lists start at 23 inches. The option takes inches and the selection holds an index,
// so "--length 28" becomes index 5.
constexpr int FirstArrowLength = 23;

// The option values of the Easton window's lists, in list order.
constexpr std::array<const char*, 4> BowTypeValues{"recurve", "round-wheel", "soft-cam", "hard-cam"};
// The position in each list is the index stored in the selection, and the same lists name the
// choice in the weight range's message.
constexpr std::array<const char*, 4> BroadheadValues{"65-85", "90-110", "115-135", "140-160"};

// Sends a lookup's dialog text to the error stream, converted from Latin-1 to UTF-8; the dialog
// kind and the last argument are not used.
class PrintingDialogs : public MessageDialogs {
public:
    explicit PrintingDialogs(std::ostream& err) : err_(err) {}
    void MessageDlg(const std::string& text, DialogKind, int) override { err_ << ToUtf8(text) << "\n"; }

private:
    std::ostream& err_;
};

// The bow type, weight and arrow length that the Easton and AMO lookups share. The weight is taken
// within `bounds`, the scroll bar's range for the bow type (and broadhead class) chosen; `offered`
// words where that range comes from.
void ReadBow(Choices& choices, EastonSelection& selection, BowWeightBounds bounds,
             const std::string& offered) {
    // The fallback is the selection's own default weight, so an absent option keeps what the
    // window starts with.
    selection.BowWeight =
        choices.Number("bow-weight", bounds.Minimum, bounds.Maximum, selection.BowWeight, offered);
    // With N length texts the inches run from 23 to 23 + N - 1. The default index goes in as
    // inches and the result comes back as an index.
    const int lastLength = FirstArrowLength + static_cast<int>(EastonArrowLengthTexts.size()) - 1;
    selection.ArrowLengthIndex =
        choices.Number("length", FirstArrowLength, lastLength, FirstArrowLength + selection.ArrowLengthIndex,
                       "the Easton window takes") -
        FirstArrowLength;
}

// Shared by the Easton and AMO lookups so that both accept the same bow type names; an absent
// option keeps the selection's default.
int PickBowType(Choices& choices, const EastonSelection& selection) {
    const auto& v = BowTypeValues;
    return choices.Pick("bow-type", {v[0], v[1], v[2], v[3]}, selection.BowType);
}

// The AMO line as the chart window gets it; false, with the window's message, for a missing chart.
bool PrintAmo(const EastonSelection& selection, bool required, std::ostream& out, std::ostream& err) {
    const int amoClass = AmoClass(selection.BowType, selection.BowWeight);
    const std::string key = AmoKey(selection.ArrowLengthIndex, amoClass);
    std::string line; // the window's label stays empty without a record
    const ScanAnswer answer = ScanAmo(key, [&line](const std::string& found) { line = found; });
    // Only the AMO lookup asks for the class and key to be printed, and they are printed before
    // the outcome, even when no record follows.
    if (required)
        out << "AMO class: " << amoClass << "\nAMO key: " << key << "\n";
    // A missing AMO file fails both lookups.
    if (answer == ScanAnswer::FileMissing) {
        err << AmoFileMissingCaption << ": " << ReinstallText << "\n";
        return false;
    }
    // In the Easton lookup a missing AMO record is no error: nothing is printed for it and the
    // lookup still succeeds.
    if (answer == ScanAnswer::NotFound && required) {
        err << "No AMO record for key " << Quoted(key) << "\n";
        return false;
    }
    if (!line.empty())
        out << ToUtf8(line) << "\n";
    return true;
}

// The current directory for the length of a lookup, and the only folder it reads charts from.
class ChartDirectory {
public:
    // An empty directory changes nothing, and the destructor then has nothing to restore.
    explicit ChartDirectory(const std::string& directory) {
        if (directory.empty())
            return;
        // The old directory is saved before the change so that the destructor can return to it.
        previous_ = std::filesystem::current_path();
        std::error_code failed;
        std::filesystem::current_path(directory, failed);
        if (failed)
            throw ChoiceError("--charts " + Quoted(directory) + ": " + failed.message());
        // Only once in DIR: a refused --charts leaves the folders as they were.
        folders_ = SearchFolders();
        SetSearchFolders({});
    }
    // Errors while going back are ignored because a destructor must not throw.
    ~ChartDirectory() {
        std::error_code ignored;
        if (!previous_.empty())
            std::filesystem::current_path(previous_, ignored);
        if (folders_)
            SetSearchFolders(std::move(*folders_));
    }
    ChartDirectory(const ChartDirectory&) = delete;
    ChartDirectory& operator=(const ChartDirectory&) = delete;

private:
    std::filesystem::path previous_;
    std::optional<DataFolders> folders_;
};

} // namespace

int LookupWood(Choices& choices, std::ostream& out, std::ostream& err) {
    WoodSelection selection;
    // The wood window's range is fixed and does not depend on other choices, so the weight can be
    // read first.
    selection.BowWeight = choices.Number("bow-weight", WoodBowWeightMinimum, WoodBowWeightMaximum,
                                         selection.BowWeight, "the wood window takes");
    const int lastLength = FirstArrowLength + static_cast<int>(WoodArrowLengthTexts.size()) - 1;
    selection.ArrowLengthIndex =
        choices.Number("length", FirstArrowLength, lastLength, FirstArrowLength + selection.ArrowLengthIndex,
                       "the wood window takes") -
        FirstArrowLength;
    selection.BowTypeIndex =
        choices.Pick("bow-type", {"longbow", "sight-window", "recurve"}, selection.BowTypeIndex);
    // Finish comes after every Pick and Number, since it refuses whatever has not been read yet.
    choices.Finish();
    WoodChart chart;
    PrintingDialogs dialogs(err); // the lookup's own message, as the window shows it
    // FindWoodShaft reports its own message through the dialogs, so a miss only sets the exit code
    // here.
    if (chart.FindWoodShaft(selection, dialogs).Kind != WoodAnswerKind::Found)
        return 1;
    const WoodRecord& record = chart.CurrentWoodRecord();
    out << "Key: " << WoodKey(selection) << "\nSpine: " << ToUtf8(record.Spine)
        << "\nShaft: " << ToUtf8(record.Shaft) << "\n";
    return 0;
}

int LookupEaston(Choices& choices, std::ostream& out, std::ostream& err) {
    EastonSelection selection;
    // The bow type and broadhead class are read before the weight because together they set the
    // weight's bounds.
    selection.BowType = PickBowType(choices, selection);
    const auto& b = BroadheadValues;
    selection.BroadheadClass = choices.Pick("broadhead", {b[0], b[1], b[2], b[3]}, selection.BroadheadClass);
    // The window sets the scroll bar's bounds from the bow type and the broadhead class.
    ReadBow(choices, selection, BowWeightRange(selection.BowType, selection.BroadheadClass),
            std::string("the Easton window takes, for ") + BowTypeValues[selection.BowType] +
                " with --broadhead " + BroadheadValues[selection.BroadheadClass] + ",");
    selection.FastFlightItem = choices.Pick("fastflight", {"yes", "no"}, selection.FastFlightItem);
    selection.ReleaseItem = choices.Pick("release", {"no", "yes"}, selection.ReleaseItem);
    // "no", or no option at all, gives 0 and leaves the selection's overdraw fields as they are.
    // "1" to "5" set OverdrawItem and an amount one less: "3" gives OverdrawAmount 2.
    const int overdraw = choices.Pick("overdraw", {"no", "1", "2", "3", "4", "5"}, 0);
    if (overdraw > 0) {
        selection.OverdrawItem = 1;
        selection.OverdrawAmount = overdraw - 1;
    }
    selection.ShortBowItem = choices.Pick("short-bow", {"no", "yes"}, selection.ShortBowItem);
    choices.Finish();

    // The column and the key come from the effective weight rather than the bow weight that was
    // given.
    const int weight = EffectiveWeight(selection);
    const int column = ChartColumn(selection, weight);
    const std::string key = ChartKey(selection.ArrowLengthIndex, column);
    // Each matching record replaces the one before, as in the chart window: the last one stays.
    std::optional<ChartRecord> shown;
    const ScanAnswer answer = ScanChart(key, [&shown](const ChartRecord& record) { shown = record; });
    if (answer == ScanAnswer::FileMissing) {
        err << EastonFileMissingCaption << ": " << ReinstallText << "\n";
        return 1;
    }
    if (answer == ScanAnswer::NotFound) {
        err << EastonNotFoundCaption << ": " << EastonNotFoundText << "\n";
        return 1;
    }
    out << "Effective weight: " << weight << " Lbs\nColumn: " << column << "\nKey: " << key << "\n";
    // Rows whose three fields are all empty are skipped.
    for (const auto& row : shown->Rows)
        if (!row.Shaft.empty() || !row.Model.empty() || !row.Weight.empty())
            out << ToUtf8(row.Shaft) << "\t" << ToUtf8(row.Model) << "\t" << ToUtf8(row.Weight) << "\n";
    // The AMO line follows the Easton rows, and a missing AMO file still gives exit code 1.
    return PrintAmo(selection, false, out, err) ? 0 : 1;
}

int LookupAmo(Choices& choices, std::ostream& out, std::ostream& err) {
    EastonSelection selection;
    selection.BowType = PickBowType(choices, selection);
    // Every weight the Easton window's scroll bar reaches for the bow type, whatever the broadhead.
    BowWeightBounds reach = BowWeightRange(selection.BowType, 0);
    for (int broadhead = 1; broadhead < static_cast<int>(BroadheadTexts.size()); ++broadhead) {
        const auto bounds = BowWeightRange(selection.BowType, broadhead);
        reach = {std::min(reach.Minimum, bounds.Minimum), std::max(reach.Maximum, bounds.Maximum)};
    }
    ReadBow(choices, selection, reach,
            std::string("the Easton window reaches, for ") + BowTypeValues[selection.BowType] +
                " over every broadhead class,");
    choices.Finish();
    return PrintAmo(selection, true, out, err) ? 0 : 1;
}

int RunLookup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // args[0] is the command word, args[1] the kind; a missing or unknown kind prints the usage
    // and returns 2.
    const ChartKind* kind = args.size() >= 2 ? FindChartKind(args[1]) : nullptr;
    if (!kind) {
        err << Usage;
        return 2;
    }
    auto options = ParseOptions(args, 2, err);
    if (!options)
        return 2;
    std::string directory;
    // "--charts" is taken out here so that Finish does not refuse it as a choice of the kind.
    if (const auto found = options->find("charts"); found != options->end()) {
        directory = found->second;
        options->erase(found);
    }
    try {
        Choices choices(std::move(*options));
        // Built inside the try, so a bad --charts is reported as a choice error with exit code 2.
        // Being declared after choices, it is destroyed first, which returns to the old directory
        // before any catch block runs.
        const ChartDirectory charts(directory);
        return kind->Lookup(choices, out, err);
    } catch (const ChoiceError& e) {
        err << "quillmar-charts: " << e.what() << "\n";
        return 2;
    } catch (const InOutError& e) {
        // As the program's general error report words it.
        err << e.what() << ".\n";
        return 1;
    }
}

