/*
 * Tests the wood-shaft lookup: WoodGroup turns bow weight and bow type into a group, WoodKey joins
 * an arrow-length text with that group, and WoodChart::FindWoodShaft scans QUILLMAR.DA1 in the
 * working directory for the first record with that key. A lookup ends in one of three ways: Found
 * with empty text, NotAvailable with a warning, or FileMissing with an error dialog. Dialogs go
 * through MessageDialogs, which DialogRecorder captures here. Read, lock and permission failures
 * throw InOutError instead of showing a dialog, so those tests expect no dialog at all.
 */
#include "selection/wood.h"

#include "chart_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace {

// One captured MessageDlg call, kept in the order the chart raised them.
struct RecordedDialog {
    std::string Text;
    DialogKind Kind;
    int HelpContext;
};

// Stands in for the dialog box, so a test can check that a lookup showed nothing, one warning, or
// an error, along with its text and help context.
class DialogRecorder : public MessageDialogs {
public:
    void MessageDlg(const std::string& text, DialogKind kind, int helpContext) override {
        Shown.push_back({text, kind, helpContext});
    }
    std::vector<RecordedDialog> Shown;
};

struct GroupCase {
    int Weight, BowType, Group;
};

// Groups start at 40 lb in five-pound bands, and the bow type adds its number. For example, 64 lb
// with type 1 gives 24/5 = 4, plus 1, which is 5. A result of 12 or 13 folds to 11: 90 lb with
// type 2 gives 10 + 2 = 12, which becomes 11.
TEST(WoodGroupTest, BandsOfFivePoundsShiftedByBowTypeAndCapped) {
    const GroupCase cases[] = {
        {40, 0, 0},  {44, 0, 0},  {45, 0, 1},  {64, 0, 4},  {95, 0, 11}, {99, 0, 11}, // bands
        {64, 1, 5},  {64, 2, 6},                                                      // bow type adds
        {89, 2, 11}, {90, 2, 11}, {99, 2, 11}, {94, 1, 11}, {95, 1, 11},              // 12, 13 fold to 11
    };
    for (const auto& c : cases)
        EXPECT_EQ(WoodGroup(c.Weight, c.BowType), c.Group) << c.Weight << " lb, bow type " << c.BowType;
}

// The fields are weight, length index and bow type, and the default is 64 lb, index 5 (28") and
// type 2, so the key is "28" followed by group 6. Indices run from 0 (23") to 7 (30"). Index 8 or
// bow type 3 throws.
TEST(WoodKeyTest, ArrowLengthTextThenGroup) {
    EXPECT_EQ(WoodKey({}), "286");
    EXPECT_EQ(WoodKey({97, 7, 2}), "3011");
    EXPECT_EQ(WoodKey({40, 0, 0}), "230");
    EXPECT_EQ(WoodKey({90, 5, 2}), "2811");
    EXPECT_THROW(WoodKey({64, 8, 2}), std::out_of_range);
    EXPECT_THROW(WoodKey({64, 5, 3}), std::out_of_range);
}

// A fresh chart and recorder for each test, but one chart serves every lookup inside a test, so
// the record buffer carries over between calls.
class WoodChartTest : public ChartDirectoryTest {
protected:
    WoodChart chart;
    DialogRecorder dialogs;
};

// The scan stops at the first "286" record, so the later record with the same key is never used.
TEST_F(WoodChartTest, TheFirstRecordWithTheKeyIsTheAnswer) {
    WriteFile("QUILLMAR.DA1", WoodBytes("285", "a", "b") + WoodBytes("286", "55-60#", "11/32") +
                                  WoodBytes("286", "later", "x") + WoodBytes("287", "c", "d"));
    const WoodAnswer answer = chart.FindWoodShaft({}, dialogs);
    EXPECT_EQ(answer.Kind, WoodAnswerKind::Found);
    EXPECT_EQ(answer.Text, "");
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "55-60#");
    EXPECT_EQ(chart.CurrentWoodRecord().Shaft, "11/32");
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_TRUE(chart.IsOpen()); // kept open between lookups
}

// A longer key ("2860") and a blank-padded key ("286 ") both miss. The third record stores five
// characters with a length of 3, so its key reads "286" and matches.
TEST_F(WoodChartTest, KeysCompareExactlyOnTheirLength) {
    WriteFile("QUILLMAR.DA1", WoodBytes("2860", "longer", "") + WoodBytes("286 ", "blank", "") +
                                  Field("28699", 5, 3) + Field("junk", 7) + Field("x", 5));
    EXPECT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "junk");
}

// With no match, the scan runs to the end of the file, so the current record is the final one, not
// a blank one.
TEST_F(WoodChartTest, NoRecordWarnsWithTheWeightAndLength) {
    WriteFile("QUILLMAR.DA1", WoodBytes("285", "a", "b") + WoodBytes("2810", "last", "z"));
    const WoodAnswer answer = chart.FindWoodShaft({}, dialogs);
    const std::string text = "Sorry, not available for 64 Lbs Weight Bow and 28'' Arrow Length";
    EXPECT_EQ(answer.Kind, WoodAnswerKind::NotAvailable);
    EXPECT_EQ(answer.Text, text);
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Text, text);
    EXPECT_EQ(dialogs.Shown[0].Kind, DialogKind::Warning);
    EXPECT_EQ(dialogs.Shown[0].HelpContext, 0);
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "last"); // the buffer holds the last record read

    // A folded group keeps the real weight in the text.
    EXPECT_EQ(chart.FindWoodShaft({90, 5, 2}, dialogs).Text,
              "Sorry, not available for 90 Lbs Weight Bow and 28'' Arrow Length");
}

// A translator whose sentences put the values the other way round, after a long text.
std::string Reordering(const char*, const char* text) {
    // Only the two messages under test are translated; any other text passes through unchanged.
    const std::string_view source(text);
    if (source.starts_with("Sorry, not available"))
        return "Une longue phrase d'excuses, qui dit d'abord la longueur %2 pouces puis la puissance %1 lbs";
    if (source.starts_with("File %1"))
        return "Le fichier %1 est introuvable, nulle part";
    return text;
}

// The translator is shared by the whole program, so it is reset to nullptr before the test ends
// and later tests see English again. For {90, 7, 2}, %1 is filled with 90 and %2 with 30, even
// though the translation names them in the opposite order.
TEST_F(WoodChartTest, TheMessagesAreWholeSentencesInTheArchersLanguage) {
    WriteFile("QUILLMAR.DA1", WoodBytes("285", "a", "b"));
    SetCoreTranslator(&Reordering);
    EXPECT_EQ(chart.FindWoodShaft({90, 7, 2}, dialogs).Text,
              "Une longue phrase d'excuses, qui dit d'abord la longueur 30 pouces puis la puissance 90 lbs");
    EXPECT_EQ(WoodFileMissingText("QUILLMAR.DA1"), "Le fichier QUILLMAR.DA1 est introuvable, nulle part");
    SetCoreTranslator(nullptr);
    EXPECT_EQ(WoodFileMissingText("QUILLMAR.DA1"), "File QUILLMAR.DA1 not Found!");
}

// Values are filled by their number, not their position. Text written in by a value is not scanned
// again, and a placeholder with no value stays as written.
TEST(FillPlaceholdersTest, EachPlaceholderOnceAndInOnePass) {
    EXPECT_EQ(FillPlaceholders("%2 then %1", {"a", "b"}), "b then a");
    // A value holding a placeholder is not filled again; one without a value stays as written.
    EXPECT_EQ(FillPlaceholders("%1 and %2", {"%2", "x"}), "%2 and x");
    EXPECT_EQ(FillPlaceholders("%1 %3 100%", {"a"}), "a %3 100%");
}

// An empty file is a chart with no records, not a missing one, and the current record stays empty.
TEST_F(WoodChartTest, AnEmptyChartHasNothingAvailable) {
    WriteFile("QUILLMAR.DA1", "");
    EXPECT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::NotAvailable);
    EXPECT_EQ(chart.CurrentWoodRecord().Key, "");
}

// A chart of the same name in "sub" is not found, so only the working directory counts. A
// directory at that name fails the same way as no file at all.
TEST_F(WoodChartTest, AMissingChartOrADirectoryOfItsNameIsAnErrorDialog) {
    WriteFile("QUILLMAR.DA1", WoodBytes("286", "first", "f"));
    ASSERT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    std::filesystem::remove("QUILLMAR.DA1");
    std::filesystem::create_directory("sub");
    WriteFile("sub/QUILLMAR.DA1", WoodBytes("286", "sub", "s"));
    for (bool asDirectory : {false, true}) {
        if (asDirectory)
            std::filesystem::create_directory("QUILLMAR.DA1");
        const WoodAnswer answer = chart.FindWoodShaft({}, dialogs);
        EXPECT_EQ(answer.Kind, WoodAnswerKind::FileMissing);
        EXPECT_EQ(answer.Text, "File QUILLMAR.DA1 not Found!");
        ASSERT_FALSE(dialogs.Shown.empty());
        EXPECT_EQ(dialogs.Shown.back().Text, "File QUILLMAR.DA1 not Found!");
        EXPECT_EQ(dialogs.Shown.back().Kind, DialogKind::Error);
        EXPECT_EQ(dialogs.Shown.back().HelpContext, 0);
        EXPECT_EQ(chart.CurrentWoodRecord().Spine, "first"); // untouched
    }
}

// The first file is removed before the new one is written, so the second lookup must open the file
// afresh to see "new". The third lookup finds "286" again, which shows that each scan starts from
// the first record.
TEST_F(WoodChartTest, EachLookupReadsTheChartAfresh) {
    WriteFile("QUILLMAR.DA1", WoodBytes("286", "old", "o"));
    ASSERT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    // Replaced on disk (a new file under the name), as an installer would.
    std::filesystem::remove("QUILLMAR.DA1");
    WriteFile("QUILLMAR.DA1", WoodBytes("285", "x", "x") + WoodBytes("286", "new", "n"));
    ASSERT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "new");
    EXPECT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found); // from the first record again
    EXPECT_TRUE(dialogs.Shown.empty());
}

// The first lookup matches the whole first record and stops before the 13 cut-off bytes. The
// lookup for "285" has to read them, and throws.
TEST_F(WoodChartTest, APartialLastRecordFailsOnlyWhenTheScanReachesIt) {
    WriteFile("QUILLMAR.DA1", WoodBytes("286", "found", "f") + WoodBytes("287", "y", "y").substr(0, 13));
    EXPECT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    try {
        chart.FindWoodShaft({64, 5, 1}, dialogs);
        FAIL() << "the partial record was read without error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Code(), 100);
        EXPECT_STREQ(e.what(), "Erreur E/S 100 (QUILLMAR.DA1)");
    }
    EXPECT_TRUE(dialogs.Shown.empty());                  // the error ends the lookup before any answer dialog
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "found"); // the last whole record read
}

TEST_F(WoodChartTest, ADamagedLengthByteIsAReadErrorWhereTheScanMeetsIt) {
    // A spine claiming 255 characters of 7, in front of the key: the read error, naming the chart,
    // with no answer box; the record before it is the last one read.
    WriteFile("QUILLMAR.DA1", WoodBytes("285", "before", "b") + Field("287", 5) + Field("1234567", 7, 255) +
                                  Field("x", 5) + WoodBytes("286", "after", "a"));
    // The scan passes "285" and reads the key "287", which does not match, then fails on the
    // spine's length byte before it reaches the "286" record behind it.
    try {
        chart.FindWoodShaft({}, dialogs);
        FAIL() << "a damaged record was read without error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Erreur E/S 100 (QUILLMAR.DA1)");
    }
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "before");
    // The key comes first: the chart stops there, before the damage.
    EXPECT_EQ(chart.FindWoodShaft({64, 5, 1}, dialogs).Kind, WoodAnswerKind::Found); // "285"
}

// The spine field stores a length of 6 for four characters, yet the trailing zero bytes are left
// out of the text shown.
TEST_F(WoodChartTest, TheZerosBehindAShortTextAreNotShown) {
    WriteFile("QUILLMAR.DA1", Field("286", 5) + Field("2214", 7, 6) + Field("5/16", 5, 5));
    ASSERT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "2214");
    EXPECT_EQ(chart.CurrentWoodRecord().Shaft, "5/16");
}

// "286" appears at index 6553 and again at 9000. The lookup must return the first one, and a miss
// over the whole chart leaves the final record current.
TEST_F(WoodChartTest, TheFirstMatchAndTheLastRecordOfALargeChart) {
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += WoodBytes(i == 6553 || i == 9000 ? "286" : "285", std::to_string(i), "");
    WriteFile("QUILLMAR.DA1", bytes + WoodBytes("2810", "last", ""));
    ASSERT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "6553");
    EXPECT_EQ(chart.FindWoodShaft({64, 5, 0}, dialogs).Kind, WoodAnswerKind::NotAvailable); // "284"
    EXPECT_EQ(chart.CurrentWoodRecord().Spine, "last");
}

TEST_F(WoodChartTest, AChartHeldByAWriterCannotBeOpened) {
    WriteFile("QUILLMAR.DA1", WoodBytes("286", "a", "b"));
    // A second descriptor takes an exclusive, non-blocking flock. The lookup must fail with code
    // 32 while that lock is held and succeed once it is released.
    const int writer = ::open("QUILLMAR.DA1", O_RDWR);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    try {
        chart.FindWoodShaft({}, dialogs);
        FAIL() << "a chart held by a writer was opened";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Code(), 32);
    }
    ::close(writer);
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(chart.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found); // free again
}

TEST_F(WoodChartTest, AnUnreadableChartRaisesAccessDenied) {
    WriteFile("QUILLMAR.DA1", WoodBytes("286", "a", "b"));
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads any file";
    // With every permission bit cleared, opening the file fails with code 5.
    std::filesystem::permissions("QUILLMAR.DA1", std::filesystem::perms::none);
    try {
        chart.FindWoodShaft({}, dialogs);
        FAIL() << "an unreadable chart was opened";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Code(), 5);
    }
}

} // namespace
