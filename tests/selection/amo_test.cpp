/*
 * Tests the AMO helpers. AmoClass maps a bow type and a draw weight to a class from 0 to 11,
 * checked against the table of class edges. AmoKey joins a length and a class into a chart key,
 * and AmoLine builds the printed weight line. ScanAmo reads QUILLMAR.DA3 in the test's chart
 * directory and passes each matching record's line to a callback. The scan tests write chart bytes
 * with AmoBytes and Field, then check the returned ScanAnswer, the lines passed over and their
 * order, and the InOutError raised for a cut or damaged record.
 */
#include "selection/amo.h"

#include "chart_fixture.h"

#include <filesystem>

namespace {

// The published classes: the first pound of classes 1 to 11, by bow type.
constexpr std::array<std::array<int, 11>, 4> FirstPoundOfClass{{
    {34, 42, 47, 53, 58, 64, 70, 76, 82, 87, 93},
    {33, 39, 44, 50, 55, 61, 65, 72, 77, 82, 88},
    {30, 36, 40, 45, 50, 55, 60, 65, 71, 75, 80},
    {28, 33, 37, 42, 47, 51, 56, 61, 66, 70, 75},
}};

// For every bow type, the first pound of each class gives that class and one pound less gives the
// class below. For bow type 0, 34 lb gives class 1 and 33 lb gives class 0.
TEST(AmoClassTest, EveryClassEdgeOfEveryBowType) {
    for (int bowType = 0; bowType < 4; ++bowType)
        for (int amoClass = 1; amoClass <= 11; ++amoClass) {
            const int first =
                FirstPoundOfClass[static_cast<std::size_t>(bowType)][static_cast<std::size_t>(amoClass - 1)];
            EXPECT_EQ(AmoClass(bowType, first), amoClass) << "bow type " << bowType << ", " << first << " lb";
            EXPECT_EQ(AmoClass(bowType, first - 1), amoClass - 1)
                << "bow type " << bowType << ", " << first - 1 << " lb";
        }
}

TEST(AmoClassTest, TheEndsAndTheSharedEdge) {
    struct Case {
        int BowType, Weight, Class;
    };
    // Weights below the first edge give class 0, and weights above the last edge stay at class 11,
    // as with 94, 112 and 106 lb.
    const Case cases[] = {
        {0, 26, 0}, {0, 57, 4},  {0, 58, 5},   {0, 63, 5},  {0, 64, 6},  {0, 94, 11}, {1, 112, 11},
        {1, 41, 2}, {2, 80, 11}, {2, 106, 11}, {3, 74, 10}, {3, 75, 11}, {3, 31, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmoClass(c.BowType, c.Weight), c.Class)
            << "bow type " << c.BowType << ", " << c.Weight << " lb";
    // There are only four rows of class edges, so bow type 4 throws std::out_of_range.
    EXPECT_THROW(AmoClass(4, 64), std::out_of_range);
}

TEST(AmoKeyTest, LengthThenClass) {
    // 64 lb is bow type 0's first pound of class 6, so length 5 gives "28" followed by "6". Class
    // 11 is appended as two digits with no padding, which makes "3311" four characters long.
    EXPECT_EQ(AmoKey(5, AmoClass(0, 64)), "286");
    EXPECT_EQ(AmoKey(5, 5), "285");
    EXPECT_EQ(AmoKey(10, 11), "3311");
}

TEST(AmoLineTest, PrefixWeightAndUnitWhole) {
    const std::string prefix = "AMO Minimum Arrow Weight (Include all components) : ";
    // The line is the prefix, the weight, then " grs", so an empty weight leaves the prefix
    // followed by " grs".
    EXPECT_EQ(AmoLine("420"), prefix + "420 grs");
    EXPECT_EQ(AmoLine(""), prefix + " grs");
    EXPECT_EQ(AmoLine("1234567"), prefix + "1234567 grs");
    // Longer than the chart's field holds: still whole, nothing is cut.
    EXPECT_EQ(AmoLine("123456789"), prefix + "123456789 grs");
    // The chart's 8-bit bytes are Latin-1; the line is UTF-8.
    EXPECT_EQ(AmoLine("31\xB0"), prefix + "31\xC2\xB0 grs");
}

// A translation far longer than the English, as a German line is.
std::string LongAmoLine(const char*, const char* text) {
    // Replaces only the AMO prefix, with a longer German text whose %1 takes the weight. Every
    // other text passes through unchanged.
    return std::string_view(text).starts_with("AMO Minimum")
               ? "Mindestgewicht des Pfeils nach AMO, alle Komponenten eingeschlossen, bitte beachten: %1 Grain"
               : text;
}

class ScanAmoTest : public ChartDirectoryTest {
protected:
    // Collects every line ScanAmo passes to the callback. It keeps filling across scans in one
    // test unless cleared.
    std::vector<std::string> lines;
    ScanAnswer Scan(const std::string& key) {
        return ScanAmo(key, [this](const std::string& line) { lines.push_back(line); });
    }
};

TEST_F(ScanAmoTest, EveryMatchingLineIsHandedOverInFileOrder) {
    // The key "2861" does not match "286", so keys are compared whole, not by prefix. Its record
    // is skipped between the two that do match.
    WriteFile("QUILLMAR.DA3", AmoBytes("286", "400") + AmoBytes("2861", "x") + AmoBytes("286", "420"));
    EXPECT_EQ(Scan("286"), ScanAnswer::Found);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], AmoLine("400"));
    EXPECT_EQ(lines[1], AmoLine("420"));
    // A key with no record gives NotFound and passes nothing over.
    EXPECT_EQ(Scan("285"), ScanAnswer::NotFound);
}

TEST_F(ScanAmoTest, MissingEmptyAndDirectoryCharts) {
    // A missing chart and a directory with the chart's name both give FileMissing. An empty file
    // gives NotFound.
    EXPECT_EQ(Scan("286"), ScanAnswer::FileMissing);
    std::filesystem::create_directory("QUILLMAR.DA3");
    EXPECT_EQ(Scan("286"), ScanAnswer::FileMissing);
    std::filesystem::remove("QUILLMAR.DA3");
    WriteFile("QUILLMAR.DA3", "");
    EXPECT_EQ(Scan("286"), ScanAnswer::NotFound);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ScanAmoTest, APartialLastRecordFailsAfterTheEarlierLinesWereHandedOver) {
    // The second record is cut to 13 bytes. The first line is passed over before the read of the
    // second fails with code 100.
    WriteFile("QUILLMAR.DA3", AmoBytes("286", "400") + AmoBytes("286", "420").substr(0, 13));
    try {
        Scan("286");
        FAIL() << "the partial record was read without error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Code(), 100);
    }
    EXPECT_EQ(lines, std::vector<std::string>{AmoLine("400")});
}

TEST_F(ScanAmoTest, ADamagedWeightLengthIsAReadErrorAfterTheEarlierLines) {
    // The weight field after a valid key is written with its length byte set to 255 in a 7-byte
    // field, which the scan treats as a read error.
    WriteFile("QUILLMAR.DA3", AmoBytes("286", "400") + Field("286", 5) + Field("1234567", 7, 255));
    try {
        Scan("286");
        FAIL() << "a damaged record was read without error";
    } catch (const InOutError& e) {
        // The error text carries the code 100 and the chart file's name.
        EXPECT_STREQ(e.what(), "Erreur E/S 100 (QUILLMAR.DA3)");
    }
    EXPECT_EQ(lines, std::vector<std::string>{AmoLine("400")});

    // Behind a short weight the zero padding is not part of the weight.
    WriteFile("QUILLMAR.DA3", Field("286", 5) + Field("31", 7, 6));
    lines.clear();
    EXPECT_EQ(Scan("286"), ScanAnswer::Found);
    EXPECT_EQ(lines, std::vector<std::string>{AmoLine("31")});
}

} // namespace

TEST_F(ScanAmoTest, ALongTranslationKeepsTheWeightWhole) {
    // The fullest weight the chart's field holds, behind a prefix far longer than the English one.
    WriteFile("QUILLMAR.DA3", AmoBytes("286", "1234567") + AmoBytes("286", "31"));
    // The translator is reset right after the scan, before the checks, so the following tests
    // build English lines.
    SetCoreTranslator(&LongAmoLine);
    const ScanAnswer answer = Scan("286");
    SetCoreTranslator(nullptr);
    EXPECT_EQ(answer, ScanAnswer::Found);
    const std::string prefix = "Mindestgewicht des Pfeils nach AMO, alle Komponenten eingeschlossen, bitte beachten: ";
    // Both weights, seven digits and two, come out whole after the long prefix, with %1 replaced
    // and the translated unit at the end.
    EXPECT_EQ(lines, (std::vector<std::string>{prefix + "1234567 Grain", prefix + "31 Grain"}));
}
