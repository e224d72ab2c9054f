// The shipped Easton and AMO charts read through the program's own calculation: against the maker's
// chart they are drawn from, and against what charts/README.md says of them.

#include "selection/amo.h"
#include "selection/chartfile.h"
#include "selection/easton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Easton's Target Arrow Size Selection chart PN 301055-A as printed, rows by bow weight, arrow lengths
// 21" to 32"; RX7 target shafts left out, "" where the maker prints no shaft.
constexpr int MakerFirstLength = 21;
constexpr int MakerLastLength = 32;
const std::array<std::array<const char*, 12>, 12> MakerChart{{
    {"", "", "1214", "1214", "1416 1516 1514", "1514", "1614", "1616 1714", "1716", "1816 1814", "1914 1913",
     "1914 1916 2013"}, // under 20 lb recurve, under 17 lb compound
    {"", "1214", "1214", "1416 1516 1514", "1514", "1614", "1616 1714", "1716", "1816 1814", "1914 1913",
     "1914 1916 2013", "1916 2013 2014"}, // 21-26 recurve, 17-23 compound
    {"1214", "1214", "1416 1516 1514", "1514", "1614", "1616 1714", "1716", "1816 1814", "1914 1913",
     "1914 1916 2013", "1916 2013 2014", "2114 2016"}, // 27-31, 24-28
    {"1214", "1416 1516 1514", "1514", "1614", "1616 1714", "1716", "1816 1814", "1914 1913",
     "1914 1916 2013", "1916 2013 2014", "2114 2016", "2114 2213"}, // 32-35, 29-34
    {"1416 1516 1514", "1514", "1614", "1616 1714", "1716", "1816 1814", "1914 1913", "1914 1916 2013",
     "1916 2013 2014", "2114 2016", "2114 2213", "2213 2214 2312"}, // 36-39, 35-39
    {"1514", "1614", "1616 1714", "1716", "1816 1814", "1914 1913", "1914 1916 2013", "1916 2013 2014",
     "2114 2016", "2114 2213", "2213 2214 2312", "2214 2314 2413"}, // 40-43, 40-44
    {"1614", "1616 1714", "1716", "1816 1814", "1914 1913", "1914 1916 2013", "1916 2013 2014", "2114 2016",
     "2114 2213", "2213 2214 2312", "2214 2314 2413", "2314 2413 2315"}, // 44-47, 45-49
    {"1616 1714", "1716", "1816 1814", "1914 1913", "1914 1916 2013", "1916 2013 2014", "2114 2016",
     "2114 2213", "2213 2214 2312", "2214 2314 2413", "2314 2413 2315", "2512 2613 2712"}, // 48-52, 50-54
    {"1716", "1816 1913", "1914 1913", "1914 1916 2013", "1916 2013 2014", "2114 2016", "2114 2213",
     "2213 2214 2312", "2214 2314 2413", "2314 2413 2315", "2512 2613 2712",
     "2512 2613 2712"}, // 53-57, 55-59
    {"1816 1913", "1914 1913", "1914 1916 2013", "1916 2013 2014", "2114 2016", "2114 2213", "2213 2214 2312",
     "2214 2314 2413", "2314 2413 2315", "2512 2613 2712", "2512 2613 2712",
     "2512 2613 2712"}, // 58-62, 60-64
    {"1914 1913", "1914 1916 2013", "1916 2013 2014", "2114 2016", "2114 2213", "2213 2214 2312",
     "2214 2314 2413", "2314 2413 2315", "2512 2613 2712", "2512 2613 2712", "2512 2613 2712",
     "2613 2712"}, // 63-67, 65-69
    {"1914 1916 2013", "1916 2013 2014", "2114 2016", "2114 2213", "2213 2214 2312", "2214 2314 2413",
     "2314 2413 2315", "2512 2613 2712", "2512 2613 2712", "2512 2613 2712", "2613 2712", ""}, // 68-73, 70-76
}};

// The first weight of each of the maker's rows, by bow type: recurve (fingers, carbon limbs) and
// compound (release, 301-320 fps). Past the last printed row, rows of 6 lb, as the chart notes have it.
const std::vector<int> MakerRecurveRows{0, 21, 27, 32, 36, 40, 44, 48, 53, 58, 63, 68, 74, 80, 86, 92, 98};
const std::vector<int> MakerCompoundRows{0, 17, 24, 29, 35, 40, 45, 50, 55, 60, 65, 70, 77, 83, 89, 95, 101};
constexpr int MakerPrintedRows = 12;

int MakerRow(const std::vector<int>& rows, int weight) {
    return static_cast<int>(std::upper_bound(rows.begin(), rows.end(), weight) - rows.begin()) - 1;
}

// The maker's adjustment for the point: 3 lb for every 25 grains from 100 (75, 100, 125, 150 grains
// for the four broadhead classes).
int MakerPointAdjustment(int broadheadClass) {
    return 3 * (broadheadClass - 1);
}

std::set<std::string> Sizes(const std::string& cell) {
    std::istringstream words(cell);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

std::vector<std::vector<std::string>> ReadChart(const char* name, const RecordLayout& layout) {
    const std::filesystem::path path = std::filesystem::path(QUILLMAR_CHART_DIR) / name;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << path;
    EXPECT_EQ(bytes.size() % layout.RecordSize(), 0U) << path;
    std::vector<std::vector<std::string>> records;
    for (std::size_t at = 0; at + layout.RecordSize() <= bytes.size(); at += layout.RecordSize())
        records.push_back(ShownFields(reinterpret_cast<const unsigned char*>(bytes.data() + at), layout));
    return records;
}

std::string ReadReadme() {
    std::ifstream in(std::filesystem::path(QUILLMAR_CHART_SOURCE_DIR) / "README.md");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedCharts : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& record : ReadChart(EastonChartFileName, EastonLayout))
            easton_[record[0]] = record;
        for (const auto& record : ReadChart(AmoChartFileName, AmoLayout))
            amo_[record[0]] = std::stoi(record[1]);
        ASSERT_EQ(easton_.size(), 121U);
        ASSERT_EQ(amo_.size(), 132U);
    }

    // The sizes of a shipped record, each once.
    std::set<std::string> ShippedSizes(const std::string& key) const {
        std::set<std::string> sizes;
        const auto& record = easton_.at(key);
        for (std::size_t field = 1; field < record.size(); field += 3)
            if (!record[field].empty())
                sizes.insert(record[field]);
        return sizes;
    }

    // The heaviest bare shaft a shipped record offers, in grains.
    int HeaviestShaft(const std::string& key) const {
        int heaviest = 0;
        const auto& record = easton_.at(key);
        for (std::size_t field = 3; field < record.size(); field += 3)
            if (!record[field].empty())
                heaviest = std::max(heaviest, std::stoi(record[field]));
        return heaviest;
    }

    std::map<std::string, std::vector<std::string>> easton_;
    std::map<std::string, int> amo_;
};

// A recurve shot with fingers, a FastFlight string and 90-110-grain heads: the maker's chart, made for
// 100-grain points, reads its bow weight as it stands.
EastonSelection HundredGrainRecurve(int bowWeight, int lengthIndex = 5) {
    EastonSelection selection;
    selection.BowType = 0;
    selection.BroadheadClass = 1;
    selection.BowWeight = bowWeight;
    selection.ArrowLengthIndex = lengthIndex;
    return selection;
}

int Column(const EastonSelection& selection) {
    return ChartColumn(selection, EffectiveWeight(selection));
}

// The maker's recurve row that holds most of a column's bow weights (100-grain heads); on a tie the
// stiffer row.
std::map<int, int> MakerRowOfEachColumn() {
    std::map<int, std::map<int, int>> weightsInRow;
    const BowWeightBounds bounds = BowWeightRange(0, 1);
    for (int weight = bounds.Minimum; weight <= bounds.Maximum; ++weight)
        ++weightsInRow[Column(HundredGrainRecurve(weight))][MakerRow(MakerRecurveRows, weight)];
    std::map<int, int> rowOf;
    for (const auto& [column, rows] : weightsInRow) {
        int best = -1;
        for (const auto& [row, count] : rows)
            if (best < 0 || count >= rows.at(best))
                best = row;
        rowOf[column] = best;
    }
    return rowOf;
}

// Every cell the maker prints for the row a column reads holds exactly the maker's sizes.
TEST_F(ShippedCharts, EveryCellTheMakerPrintsForAColumnHoldsTheMakersSizes) {
    const std::map<int, int> rowOf = MakerRowOfEachColumn();
    ASSERT_EQ(rowOf.size(), static_cast<std::size_t>(EastonColumnCount));
    int checked = 0;
    for (const auto& [column, row] : rowOf) {
        if (row >= MakerPrintedRows)
            continue;
        for (int length = 23; length <= MakerLastLength; ++length) {
            const std::string printed = MakerChart[static_cast<std::size_t>(row)]
                                                  [static_cast<std::size_t>(length - MakerFirstLength)];
            if (printed.empty())
                continue;
            const std::string key = ChartKey(length - 23, column);
            EXPECT_EQ(ShippedSizes(key), Sizes(printed)) << "key " << key << ", maker's row " << row;
            ++checked;
        }
    }
    // Columns 0 to 7 at 23" to 32", less the one cell the maker leaves black (its heaviest row at 32").
    EXPECT_EQ(checked, 79);
}

// Worked examples of the help: the recurve's bow weight, read on the maker's scale, finds the maker's
// own cell wherever the weight lies in the row its column reads.
TEST_F(ShippedCharts, HundredGrainRecurveGetsTheMakersCellForItsWeight) {
    const std::map<int, int> rowOf = MakerRowOfEachColumn();
    std::vector<int> neighbour;
    const BowWeightBounds bounds = BowWeightRange(0, 1);
    for (int weight = bounds.Minimum; weight <= bounds.Maximum; ++weight) {
        const int row = MakerRow(MakerRecurveRows, weight);
        const int column = Column(HundredGrainRecurve(weight));
        if (row >= MakerPrintedRows)
            continue;
        if (rowOf.at(column) != row) {
            neighbour.push_back(weight);
            continue;
        }
        for (int length = 23; length <= MakerLastLength; ++length) {
            const std::string printed = MakerChart[static_cast<std::size_t>(row)]
                                                  [static_cast<std::size_t>(length - MakerFirstLength)];
            if (!printed.empty()) {
                EXPECT_EQ(ShippedSizes(ChartKey(length - 23, column)), Sizes(printed))
                    << weight << " lb at " << length << "\"";
            }
        }
    }
    // 60 lb with 90-110 grain heads at 28" is the maker's 58-62 lb row: 2214, 2314, 2413.
    EXPECT_EQ(ShippedSizes(ChartKey(5, Column(HundredGrainRecurve(60)))),
              (std::set<std::string>{"2214", "2314", "2413"}));
    // Where the program's column and the maker's row part, the weight lies at the edge of its column:
    // the weights the chart notes name.
    EXPECT_EQ(neighbour, (std::vector<int>{36, 40, 41, 42, 43, 47, 52, 57, 62, 67, 73}));
}

// The gap between the row a column reads and the maker's row for the bow, by bow type and head class:
// as many rows as the program's answer is weaker (negative) or stiffer than the maker's, for bows of
// 40-80 lb with a FastFlight string, a release on a compound and fingers on a recurve, no overdraw.
// Each cell: the gap most of those bows get, then the range. `speed` gives the maker's speed adjustment
// applied to the compound types (round wheel, soft cam, hard cam), in pounds.
std::string GapTable(const std::map<int, int>& rowOf, const std::array<int, 3>& speed) {
    const char* minus = "\u2212";
    const auto signedText = [minus](int gap) {
        return gap < 0 ? minus + std::to_string(-gap) : (gap > 0 ? "+" : "") + std::to_string(gap);
    };
    std::string table = "| Bow type | 65-85 grains | 90-110 grains | 115-135 grains | 140-160 grains |\n"
                        "|---|---|---|---|---|\n";
    for (int bowType = 0; bowType < 4; ++bowType) {
        table += std::string("| ") + EastonBowTypeTexts[static_cast<std::size_t>(bowType)] + " |";
        for (int broadhead = 0; broadhead < 4; ++broadhead) {
            std::map<int, int> gaps;
            const BowWeightBounds bounds = BowWeightRange(bowType, broadhead);
            for (int weight = std::max(40, bounds.Minimum); weight <= std::min(80, bounds.Maximum);
                 ++weight) {
                EastonSelection selection;
                selection.BowType = bowType;
                selection.BowWeight = weight;
                selection.BroadheadClass = broadhead;
                selection.ReleaseItem = bowType == 0 ? 0 : 1;
                const int makers = weight + MakerPointAdjustment(broadhead);
                const int makerRow =
                    bowType == 0
                        ? MakerRow(MakerRecurveRows, makers)
                        : MakerRow(MakerCompoundRows, makers + speed[static_cast<std::size_t>(bowType - 1)]);
                ++gaps[rowOf.at(Column(selection)) - makerRow];
            }
            const auto most = std::max_element(
                gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            std::string cell = signedText(most->first);
            if (gaps.size() > 1)
                cell +=
                    " (" + signedText(gaps.begin()->first) + " to " + signedText(gaps.rbegin()->first) + ")";
            table += " " + cell + " |";
        }
        table += "\n";
    }
    return table;
}

TEST_F(ShippedCharts, GapToTheMakersChartIsAsTheChartNotesSay) {
    const std::map<int, int> rowOf = MakerRowOfEachColumn();
    const std::string readme = ReadReadme();
    // Against the maker's reference bow (compounds rated 301-320 fps), and against the maker's speed
    // classes that the compound columns stand for: 276-300 fps for the hard cam, 275 fps or less (the
    // slowest the maker lists) for the soft cam and the round wheel.
    for (const std::array<int, 3>& speed : {std::array<int, 3>{0, 0, 0}, std::array<int, 3>{-10, -10, -5}}) {
        const std::string table = GapTable(rowOf, speed);
        EXPECT_NE(readme.find(table), std::string::npos) << "charts/README.md lacks this table:\n" << table;
    }
}

// The AMO line against the arrows the offered shafts can make: the heaviest shaft offered, the
// heaviest head of the chosen class, and 45 grains of insert, nock and fletching. Counted over every
// state of the Easton window (bow type, bow weight within its bounds, broadhead, arrow length,
// FastFlight, release, overdraw "No" or one of its five amounts, short bow).
TEST_F(ShippedCharts, AmoStatesBeyondTheOfferedShaftsAreAsTheChartNotesSay) {
    constexpr std::array<int, 4> HeaviestHead{85, 110, 135, 160};
    constexpr int InsertNockFletching = 45;
    long states = 0, beyond = 0;
    for (int bowType = 0; bowType < 4; ++bowType)
        for (int broadhead = 0; broadhead < 4; ++broadhead) {
            const BowWeightBounds bounds = BowWeightRange(bowType, broadhead);
            for (int weight = bounds.Minimum; weight <= bounds.Maximum; ++weight)
                for (int length = 0; length < 11; ++length) {
                    const int amo = amo_.at(AmoKey(length, AmoClass(bowType, weight)));
                    for (int overdraw = 0; overdraw <= 5; ++overdraw)
                        for (int choices = 0; choices < 8; ++choices) {
                            EastonSelection selection;
                            selection.BowType = bowType;
                            selection.BowWeight = weight;
                            selection.BroadheadClass = broadhead;
                            selection.ArrowLengthIndex = length;
                            selection.OverdrawItem = overdraw > 0 ? 1 : 0;
                            selection.OverdrawAmount = std::max(0, overdraw - 1);
                            selection.FastFlightItem = choices & 1;
                            selection.ReleaseItem = (choices >> 1) & 1;
                            selection.ShortBowItem = (choices >> 2) & 1;
                            const int arrow = HeaviestShaft(ChartKey(length, Column(selection))) +
                                              HeaviestHead[static_cast<std::size_t>(broadhead)] +
                                              InsertNockFletching;
                            ++states;
                            beyond += amo > arrow;
                        }
                }
        }
    const auto grouped = [](long number) {
        std::string text = std::to_string(number);
        for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3)
            text.insert(static_cast<std::size_t>(at), ",");
        return text;
    };
    const std::string claim = "in " + grouped(beyond) + " of the " + grouped(states) + " states";
    EXPECT_NE(ReadReadme().find(claim), std::string::npos) << "charts/README.md does not say: " << claim;
}

// The compound columns as the chart notes and the help put them: a compound of effective weight W takes
// the column of a recurve of W less 5 lb (hard cam), 10 lb, 11 from 71 lb (soft cam), 15 lb, 16 at
// 71-76 lb, 17 from 77 lb (round wheel), at every weight below its last threshold.
TEST(CompoundColumns, AreThoseOfALighterRecurveByTheStatedPounds) {
    const auto pounds = [](int bowType, int weight) {
        if (bowType == 3)
            return 5;
        if (bowType == 2)
            return weight < 71 ? 10 : 11;
        return weight < 71 ? 15 : weight < 77 ? 16 : 17;
    };
    const std::array<std::pair<int, int>, 3> effectiveWeights{{{41, 107}, {36, 101}, {31, 95}}};
    for (int bowType = 1; bowType <= 3; ++bowType) {
        EastonSelection compound, recurve;
        compound.BowType = bowType;
        const auto [first, last] = effectiveWeights[static_cast<std::size_t>(bowType - 1)];
        for (int weight = first; weight <= last; ++weight)
            EXPECT_EQ(ChartColumn(compound, weight), ChartColumn(recurve, weight - pounds(bowType, weight)))
                << EastonBowTypeTexts[static_cast<std::size_t>(bowType)] << " at " << weight << " lb";
    }
}

} // namespace
