/*
 * Tests the Easton shaft selection chain. EffectiveWeight corrects the bow weight for broadheads,
 * overdraw and a short bow; ChartColumn maps the corrected weight to a column from 0 to 10, with
 * release and FastFlight corrections; ChartKey joins the arrow length index and the column into a
 * record key; ScanChart reads QUILLMAR.DA2 and hands over each record with that key.
 * BowWeightRange gives the accepted bow weights for each bow type and broadhead class. An index
 * outside its list throws std::out_of_range.
 */
#include "selection/easton.h"

#include "chart_fixture.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

// Sets only the bow type and weight and leaves every other option at its default. Class 3 adds no
// broadhead correction: 64 lb stays 64.
EastonSelection Compound(int bowType, int weight) {
    EastonSelection s;
    s.BowType = bowType;
    s.BowWeight = weight;
    s.BroadheadClass = 3; // no broadhead correction
    return s;
}

// Each broadhead class below 3 takes 3 lb off, so 64 lb gives 55, 58, 61 and 64 for classes 0 to
// 3. For bow types other than 0, an overdraw factor then multiplies the weight and truncates, and
// a short bow adds 5 last. For example, 112 at class 0 is 103, times 1.17 is 120.51, cut to 120,
// plus 5 gives 125.
TEST(EffectiveWeightTest, BroadheadOverdrawAndShortBowInOrder) {
    struct Case {
        const char* What;
        EastonSelection Selection;
        int Weight;
    };
    const Case cases[] = {
        {.What = "defaults", .Selection = {}, .Weight = 61},
        {.What = "broadhead class 0",
         .Selection = {.BowType = 0, .BowWeight = 64, .ArrowLengthIndex = 5, .BroadheadClass = 0},
         .Weight = 55},
        {.What = "broadhead class 1",
         .Selection = {.BowType = 0, .BowWeight = 64, .ArrowLengthIndex = 5, .BroadheadClass = 1},
         .Weight = 58},
        {.What = "broadhead class 3",
         .Selection = {.BowType = 0, .BowWeight = 64, .ArrowLengthIndex = 5, .BroadheadClass = 3},
         .Weight = 64},
        {.What = "recurve ignores overdraw and short bow",
         .Selection = {.BowType = 0,
                       .BowWeight = 64,
                       .ArrowLengthIndex = 5,
                       .BroadheadClass = 2,
                       .FastFlightItem = 0,
                       .ReleaseItem = 0,
                       .OverdrawItem = 1,
                       .OverdrawAmount = 4,
                       .ShortBowItem = 1},
         .Weight = 61},
        {.What = "round wheel 62, overdraw 2",
         .Selection = {.BowType = 1,
                       .BowWeight = 62,
                       .ArrowLengthIndex = 5,
                       .BroadheadClass = 3,
                       .FastFlightItem = 0,
                       .ReleaseItem = 1,
                       .OverdrawItem = 1,
                       .OverdrawAmount = 1,
                       .ShortBowItem = 0},
         .Weight = 65},
        {.What = "round wheel 64, class 0, overdraw 1",
         .Selection = {.BowType = 1,
                       .BowWeight = 64,
                       .ArrowLengthIndex = 5,
                       .BroadheadClass = 0,
                       .FastFlightItem = 0,
                       .ReleaseItem = 1,
                       .OverdrawItem = 1,
                       .OverdrawAmount = 0,
                       .ShortBowItem = 0},
         .Weight = 56},
        {.What = "overdraw amount never clicked is 1.02",
         .Selection = {.BowType = 2,
                       .BowWeight = 61,
                       .ArrowLengthIndex = 5,
                       .BroadheadClass = 3,
                       .FastFlightItem = 0,
                       .ReleaseItem = 0,
                       .OverdrawItem = 1,
                       .OverdrawAmount = 0,
                       .ShortBowItem = 0},
         .Weight = 62},
        {.What = "heaviest round wheel with everything",
         .Selection = {.BowType = 1,
                       .BowWeight = 112,
                       .ArrowLengthIndex = 5,
                       .BroadheadClass = 0,
                       .FastFlightItem = 0,
                       .ReleaseItem = 0,
                       .OverdrawItem = 1,
                       .OverdrawAmount = 4,
                       .ShortBowItem = 1},
         .Weight = 125},
        {.What = "short bow alone",
         .Selection = {.BowType = 3,
                       .BowWeight = 60,
                       .ArrowLengthIndex = 5,
                       .BroadheadClass = 3,
                       .FastFlightItem = 0,
                       .ReleaseItem = 0,
                       .OverdrawItem = 0,
                       .OverdrawAmount = 0,
                       .ShortBowItem = 1},
         .Weight = 65},
        // 60 x 1.17 = 70.2 gives 70, then 75; adding first would give 76.
        {.What = "short bow after the product",
         .Selection = {.BowType = 3,
                       .BowWeight = 60,
                       .ArrowLengthIndex = 5,
                       .BroadheadClass = 3,
                       .FastFlightItem = 0,
                       .ReleaseItem = 0,
                       .OverdrawItem = 1,
                       .OverdrawAmount = 4,
                       .ShortBowItem = 1},
         .Weight = 75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EffectiveWeight(c.Selection), c.Weight) << c.What;
}

// The product as the original arithmetic forms it: floating point, 15 significant digits as
// text, the digits before the decimal separator read back.
int ProductThroughText(int weight, double factor) {
    // %.15g rounds the product to 15 significant digits before atoi drops the fraction. A product
    // that the binary factor leaves a hair below a whole number is therefore read as that whole
    // number.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", weight * factor);
    return std::atoi(text);
}

// Covers every weight from 0 to 299 for all five overdraw amounts. Bow type 1 with class 3 leaves
// the product as the only correction.
TEST(EffectiveWeightTest, OverdrawProductMatchesTheFifteenDigitTextForEveryWeight) {
    const double factors[] = {1.02, 1.05, 1.09, 1.13, 1.17};
    for (int amount = 0; amount < 5; ++amount)
        for (int weight = 0; weight <= 299; ++weight) {
            EastonSelection s = Compound(1, weight);
            s.OverdrawItem = 1;
            s.OverdrawAmount = amount;
            ASSERT_EQ(EffectiveWeight(s), ProductThroughText(weight, factors[amount]))
                << weight << " lb, amount " << amount + 1;
        }
}

TEST(EffectiveWeightTest, IndexesOutsideTheirListsAreRefused) {
    // The positional fields are the bow type, weight, arrow length index, class, FastFlight,
    // release, overdraw item, overdraw amount and short bow. The three cases set class 4, bow type
    // 4 and overdraw amount 5, each one past its list.
    EXPECT_THROW(EffectiveWeight({0, 64, 5, 4}), std::out_of_range);
    EXPECT_THROW(EffectiveWeight({4, 64, 5, 2}), std::out_of_range);
    EXPECT_THROW(EffectiveWeight({1, 64, 5, 2, 0, 0, 1, 5, 0}), std::out_of_range);
}

// The published effective-weight bands: the first pound of columns 0-10 and the last pound of
// column 10, by bow type.
struct Bands {
    int BowType;
    std::array<int, 11> First;
    int LastOfColumn10;
};
// Column c spans First[c] up to First[c+1] − 1, and column 10 spans First[10] up to
// LastOfColumn10. For the recurve, the bands step by 5 lb up to 61 and by 6 lb after it.
constexpr Bands BandTable[] = {
    {0, {26, 31, 36, 41, 46, 51, 56, 61, 67, 73, 79}, 90},
    {1, {41, 46, 51, 56, 61, 66, 72, 78, 84, 90, 96}, 107},
    {2, {36, 41, 46, 51, 56, 61, 66, 72, 78, 84, 90}, 101},
    {3, {31, 36, 41, 46, 51, 56, 61, 66, 72, 78, 84}, 95},
};

// Each class lowers both ends of the class-0 range by 3 lb. The recurve's 35–94 at class 0 becomes
// 26–85 at class 3.
TEST(BowWeightRangeTest, EachBroadheadClassLowersBothEndsByThreePounds) {
    struct Case {
        const char* What;
        int BowType, BroadheadClass;
        BowWeightBounds Bounds;
    };
    const Case cases[] = {
        {.What = "recurve, lightest heads", .BowType = 0, .BroadheadClass = 0, .Bounds = {35, 94}},
        {.What = "recurve, heaviest heads", .BowType = 0, .BroadheadClass = 3, .Bounds = {26, 85}},
        {.What = "round wheel, class 0", .BowType = 1, .BroadheadClass = 0, .Bounds = {50, 112}},
        {.What = "round wheel, heaviest heads", .BowType = 1, .BroadheadClass = 3, .Bounds = {41, 103}},
        {.What = "soft cam, start class", .BowType = 2, .BroadheadClass = 2, .Bounds = {39, 100}},
        {.What = "hard cam, class 1", .BowType = 3, .BroadheadClass = 1, .Bounds = {37, 97}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BowWeightRange(c.BowType, c.BroadheadClass), c.Bounds) << c.What;
}

// Because each class below 3 subtracts 3 lb, both ends of every class's range correct to the same
// effective weight. For example, the recurve's 35 at class 0 and 26 at class 3 both give 26.
TEST(BowWeightRangeTest, EveryClassReachesTheSameCorrectedWeights) {
    for (int bowType = 0; bowType < 4; ++bowType) {
        const auto corrected = [bowType](int broadheadClass, int weight) {
            EastonSelection selection;
            selection.BowType = bowType;
            selection.BroadheadClass = broadheadClass;
            selection.BowWeight = weight;
            return EffectiveWeight(selection);
        };
        const BowWeightBounds first = BowWeightRange(bowType, 0);
        for (int broadheadClass = 1; broadheadClass < 4; ++broadheadClass) {
            const BowWeightBounds bounds = BowWeightRange(bowType, broadheadClass);
            EXPECT_EQ(corrected(broadheadClass, bounds.Minimum), corrected(0, first.Minimum));
            EXPECT_EQ(corrected(broadheadClass, bounds.Maximum), corrected(0, first.Maximum));
        }
    }
    EXPECT_THROW(BowWeightRange(4, 0), std::out_of_range);
    EXPECT_THROW(BowWeightRange(0, -1), std::out_of_range);
    EXPECT_THROW(BowWeightRange(0, 4), std::out_of_range);
}

// Checks the first and last pound of every column. The last pound is taken as the next column's
// first pound minus 1, so neighbouring bands meet without a gap. Compounds are checked with and
// without release, which must not move their column.
TEST(ChartColumnTest, EveryBandEdgeOfEveryBowType) {
    for (const auto& bands : BandTable)
        for (int release : {0, 1}) {
            EastonSelection s = Compound(bands.BowType, 0);
            // The recurve's release lowers its column; test the bands without it there.
            s.ReleaseItem = bands.BowType == 0 ? 0 : release;
            for (int column = 0; column <= 10; ++column) {
                const int first = bands.First[static_cast<std::size_t>(column)];
                const int last = column == 10 ? bands.LastOfColumn10
                                              : bands.First[static_cast<std::size_t>(column) + 1] - 1;
                EXPECT_EQ(ChartColumn(s, first), column)
                    << "bow type " << bands.BowType << ", " << first << " lb";
                EXPECT_EQ(ChartColumn(s, last), column)
                    << "bow type " << bands.BowType << ", " << last << " lb";
            }
        }
}

// Any weight at or above the last threshold falls in column 10, including the recurve at 91, one
// pound past its table. FastFlightItem 1, which the cases below call no FastFlight, lowers column
// 10 to 9.
TEST(ChartColumnTest, WeightsAtOrAboveTheLastThresholdGetTheHeaviestColumn) {
    struct Case {
        int BowType, Weight;
    };
    const Case cases[] = {{1, 108}, {1, 125}, {2, 102}, {2, 120}, {3, 96}, {3, 117}, {0, 91}};
    for (const auto& c : cases)
        for (int release : {0, 1}) {
            EastonSelection s = Compound(c.BowType, 0);
            s.ReleaseItem = c.BowType == 0 ? 0 : release;
            EXPECT_EQ(ChartColumn(s, c.Weight), 10) << "bow type " << c.BowType << ", " << c.Weight << " lb";
            s.FastFlightItem = 1;
            EXPECT_EQ(ChartColumn(s, c.Weight), 9) << "bow type " << c.BowType << ", no FastFlight";
        }
}

// Release, on the recurve only, and no FastFlight each lower the column by one, but never below 1.
// A column of 0 or 1 stays where it is, column 2 with either correction or both goes to 1, and the
// recurve's column 7 with both goes to 5.
TEST(ChartColumnTest, CorrectionsLowerOnlyColumnsFromTwoUp) {
    struct Case {
        const char* What;
        int BowType, Weight, Release, NoFastFlight, Column;
    };
    const Case cases[] = {
        {.What = "recurve, none", .BowType = 0, .Weight = 61, .Release = 0, .NoFastFlight = 0, .Column = 7},
        {.What = "recurve, release",
         .BowType = 0,
         .Weight = 61,
         .Release = 1,
         .NoFastFlight = 0,
         .Column = 6},
        {.What = "recurve, no FastFlight",
         .BowType = 0,
         .Weight = 61,
         .Release = 0,
         .NoFastFlight = 1,
         .Column = 6},
        {.What = "recurve, both", .BowType = 0, .Weight = 61, .Release = 1, .NoFastFlight = 1, .Column = 5},
        {.What = "recurve column 2, both",
         .BowType = 0,
         .Weight = 36,
         .Release = 1,
         .NoFastFlight = 1,
         .Column = 1},
        {.What = "recurve column 2, release",
         .BowType = 0,
         .Weight = 40,
         .Release = 1,
         .NoFastFlight = 0,
         .Column = 1},
        {.What = "recurve column 1, both",
         .BowType = 0,
         .Weight = 31,
         .Release = 1,
         .NoFastFlight = 1,
         .Column = 1},
        {.What = "recurve column 0, both",
         .BowType = 0,
         .Weight = 26,
         .Release = 1,
         .NoFastFlight = 1,
         .Column = 0},
        {.What = "round wheel, release leaves the column",
         .BowType = 1,
         .Weight = 65,
         .Release = 1,
         .NoFastFlight = 0,
         .Column = 4},
        {.What = "round wheel, no FastFlight",
         .BowType = 1,
         .Weight = 65,
         .Release = 0,
         .NoFastFlight = 1,
         .Column = 3},
        {.What = "soft cam, both", .BowType = 2, .Weight = 61, .Release = 1, .NoFastFlight = 1, .Column = 4},
        {.What = "hard cam column 1, no FastFlight",
         .BowType = 3,
         .Weight = 36,
         .Release = 0,
         .NoFastFlight = 1,
         .Column = 1},
    };
    for (const auto& c : cases) {
        EastonSelection s = Compound(c.BowType, 0);
        s.ReleaseItem = c.Release;
        s.FastFlightItem = c.NoFastFlight;
        EXPECT_EQ(ChartColumn(s, c.Weight), c.Column) << c.What;
    }
}

TEST(ChartKeyTest, FromTheSelection) {
    // The key is the arrow length index plus 23 followed by the column, both as decimal text: 5
    // and 7 give 28 and 7, and 10 and 10 give 33 and 10.
    EXPECT_EQ(ChartKey(5, 7), "287");
    EXPECT_EQ(ChartKey(10, 10), "3310");
    EXPECT_EQ(ChartKey(0, 0), "230");

    const EastonSelection defaults;
    // The defaults are 64 lb at class 2, which gives 61. That falls in the recurve's column 7, so
    // the key is 287.
    EXPECT_EQ(ChartKey(defaults.ArrowLengthIndex, ChartColumn(defaults, EffectiveWeight(defaults))), "287");
    const EastonSelection releaseNoFastFlight{0, 64, 5, 2, 1, 1, 0, 0, 0};
    // Release and no FastFlight each lower column 7 by one, giving 5.
    EXPECT_EQ(ChartKey(5, ChartColumn(releaseNoFastFlight, EffectiveWeight(releaseNoFastFlight))), "285");
}

class ScanChartTest : public ChartDirectoryTest {
protected:
    std::vector<ChartRecord> handed;
    ScanAnswer Scan(const std::string& key) {
        return ScanChart(key, [this](const ChartRecord& r) { handed.push_back(r); });
    }
};

TEST_F(ScanChartTest, EveryMatchIsHandedOverInFileOrder) {
    // Only exact keys match, so 2870 and 286 are passed over. The fixture texts carry the record's
    // tag and the row number, so Sd1 is row 1 of record d and Rows[6] is row 7.
    WriteFile("QUILLMAR.DA2", EastonBytes("287", "a") + EastonBytes("2870", "b") + EastonBytes("286", "c") +
                                  EastonBytes("287", "d"));
    EXPECT_EQ(Scan("287"), ScanAnswer::Found);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].Rows[0].Shaft, "Sa1");
    EXPECT_EQ(handed[1].Key, "287");
    EXPECT_EQ(handed[1].Rows[0].Shaft, "Sd1");
    EXPECT_EQ(handed[1].Rows[6].Model, "Md7");
    EXPECT_EQ(handed[1].Rows[6].Weight, "Wd7");
    EXPECT_EQ(Scan("28"), ScanAnswer::NotFound);
}

// A missing file and a directory with the chart's name both answer FileMissing. An empty file is
// present but holds no records, so it answers NotFound and nothing is handed over.
TEST_F(ScanChartTest, MissingEmptyAndDirectoryCharts) {
    EXPECT_EQ(Scan("287"), ScanAnswer::FileMissing);
    std::filesystem::create_directory("QUILLMAR.DA2");
    EXPECT_EQ(Scan("287"), ScanAnswer::FileMissing);
    std::filesystem::remove("QUILLMAR.DA2");
    WriteFile("QUILLMAR.DA2", "");
    EXPECT_EQ(Scan("287"), ScanAnswer::NotFound);
    EXPECT_TRUE(handed.empty());
}

TEST_F(ScanChartTest, APartialLastRecordFailsAfterTheEarlierMatchesWereHandedOver) {
    // The second record is cut to its first 100 bytes. The first record is handed over before the
    // code 100 error is thrown.
    WriteFile("QUILLMAR.DA2", EastonBytes("287", "a") + EastonBytes("287", "b").substr(0, 100));
    try {
        Scan("287");
        FAIL() << "the partial record was read without error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Code(), 100);
    }
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].Rows[0].Shaft, "Sa1");
}

TEST_F(ScanChartTest, ADamagedLengthByteIsAReadErrorAfterTheEarlierMatches) {
    std::string damaged = EastonBytes("287", "b");
    damaged[6] = static_cast<char>(255); // row 1 shaft claims 255 characters of 7
    WriteFile("QUILLMAR.DA2", EastonBytes("287", "a") + damaged + EastonBytes("287", "c"));
    try {
        Scan("287");
        FAIL() << "a damaged record was read without error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Erreur E/S 100 (QUILLMAR.DA2)");
    }
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].Rows[0].Shaft, "Sa1");
}

TEST_F(ScanChartTest, TheKeyComparesPaddingAndAllAndTheTextsEndAtThePadding) {
    std::string record = EastonBytes("287", "a");
    record[0] = static_cast<char>(5); // "287" and two NULs
    record[6] = static_cast<char>(6); // "Sa1" and three NULs
    WriteFile("QUILLMAR.DA2", record);
    // With the key's length byte raised to 5, the two zero bytes after "287" belong to the key.
    // Only a five-byte key with those NULs matches, while the handed Key and texts are cut at the
    // padding.
    EXPECT_EQ(Scan("287"), ScanAnswer::NotFound);
    EXPECT_EQ(Scan(std::string("287\0\0", 5)), ScanAnswer::Found);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].Key, "287");
    EXPECT_EQ(handed[0].Rows[0].Shaft, "Sa1");
    EXPECT_EQ(handed[0].Rows[0].Model, "Ma1");
}

} // namespace
