#include "tools/chartcsv.h"

#include "chart_fixture.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

std::string Canonical = "Key,Spine,Shaft\n"
                        "286,55-60#,11/32\n"
                        "287,\"a,\"\"b\",\n"
                        "2811,\xC3\xA9t\xC3\xA9,\n"
                        ",,\n";

TEST(ChartCsvTest, BuildIsByteExactAndDumpGivesTheCanonicalCsvBack) {
    const auto records = ParseChartCsv(Canonical, ChartKind::Wood);
    const std::string bytes = BuildChart(records, ChartKind::Wood);
    EXPECT_EQ(bytes, WoodBytes("286", "55-60#", "11/32") + WoodBytes("287", "a,\"b", "") +
                         WoodBytes("2811", "\xE9t\xE9", "") + WoodBytes("", "", ""));
    EXPECT_EQ(WriteChartCsv(ReadChart(bytes, ChartKind::Wood), ChartKind::Wood), Canonical);
}

TEST(ChartCsvTest, QuotingLineEndsAndEveryLayoutRoundTrip) {
    // CRLF and needless quotes are read; the dump writes the canonical form.
    const auto records = ParseChartCsv("Key,MinWeight\r\n\"286\",\"4\n2\"\r\n287,\"\"\r\n", ChartKind::Amo);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (CsvRecord{"286", "4\n2"}));
    EXPECT_EQ(records[1], (CsvRecord{"287", ""}));
    EXPECT_EQ(WriteChartCsv(records, ChartKind::Amo), "Key,MinWeight\n286,\"4\n2\"\n287,\n");

    std::string easton = "Key";
    std::string row = "287";
    for (int n = 1; n <= 7; ++n) {
        easton += ",Shaft" + std::to_string(n) + ",Model" + std::to_string(n) + ",Weight" + std::to_string(n);
        row += ",2" + std::to_string(n) + "13,XX75," + std::to_string(300 + n);
    }
    easton += "\n" + row + "\n";
    const std::string bytes = BuildChart(ParseChartCsv(easton, ChartKind::Easton), ChartKind::Easton);
    ASSERT_EQ(bytes.size(), EastonRecordSize);
    EXPECT_EQ(bytes.substr(150, 24), Field("2713", 7) + Field("XX75", 7) + Field("307", 7));
    EXPECT_EQ(WriteChartCsv(ReadChart(bytes, ChartKind::Easton), ChartKind::Easton), easton);
}

TEST(ChartCsvTest, BadCsvNamesTheLineAndField) {
    struct Case {
        const char* Csv;
        const char* Message;
    };
    const Case cases[] = {
        {"", "line 1: the header line is missing"},
        {"Key,Shaft,Spine\n", "line 1: the header must read Key,Spine,Shaft"},
        {"Key,Spine,Shaft\n286,a\n", "line 2: 2 fields, expected 3"},
        {"Key,Spine,Shaft\n286,a,b\n\n", "line 3: 1 fields, expected 3"},
        {"Key,Spine,Shaft\n286,a,b\n287,12345678,b\n",
         "line 3, field Spine: \"12345678\" has 8 characters, at most 7 fit"},
        {"Key,Spine,Shaft\n123456,a,b\n", "line 2, field Key: \"123456\" has 6 characters, at most 5 fit"},
        {"Key,Spine,Shaft\n286,\"a,b\n", "line 2, field 2: quoted field not closed"},
        {"Key,Spine,Shaft\n286,\"a\"b,c\n", "line 2, field 2: text after the closing quote"},
        {"Key,Spine,Shaft\n286,a\"b,c\n", "line 2, field 2: a quote inside an unquoted field"},
        {"Key,Spine,Shaft\n286,\xE2\x82\xAC,c\n",
         "line 2, field Spine: not UTF-8 text of Latin-1 characters"},
        {"Key,Spine,Shaft\n286,\xE9,c\n", "line 2, field Spine: not UTF-8 text of Latin-1 characters"},
    };
    for (const auto& c : cases) {
        try {
            ParseChartCsv(c.Csv, ChartKind::Wood);
            ADD_FAILURE() << "accepted: " << c.Csv;
        } catch (const ChartToolError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message) << c.Csv;
        }
    }
}

TEST(ChartCsvTest, ReadingRefusesPartialRecordsAndDamagedLengths) {
    const std::string sound = WoodBytes("286", "a", "b");
    EXPECT_THROW(
        {
            try {
                ReadChart(sound + sound.substr(0, 7), ChartKind::Wood);
            } catch (const ChartToolError& e) {
                EXPECT_STREQ(e.what(), "record 2: partial record of 7 bytes (records are 20 bytes)");
                throw;
            }
        },
        ChartToolError);
    EXPECT_THROW(
        {
            try {
                ReadChart(sound + Field("287", 5) + Field("a", 7) + Field("b", 5, 9), ChartKind::Wood);
            } catch (const ChartToolError& e) {
                EXPECT_STREQ(e.what(), "record 2, field Shaft: length byte 9 above capacity 5");
                throw;
            }
        },
        ChartToolError);
}

std::string CompleteAmoChart() {
    std::string bytes;
    for (const auto& key : ExpectedKeys(ChartKind::Amo))
        bytes += AmoBytes(key, "400");
    return bytes;
}

TEST(ChartCheckTest, EveryKeyTheCalculatorsFormIsExpected) {
    EXPECT_EQ(ExpectedKeys(ChartKind::Wood).size(), 96u);
    EXPECT_EQ(ExpectedKeys(ChartKind::Easton).size(), 121u);
    EXPECT_EQ(ExpectedKeys(ChartKind::Amo).size(), 132u);
    for (auto kind : {ChartKind::Wood, ChartKind::Easton, ChartKind::Amo}) {
        const auto keys = ExpectedKeys(kind);
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    }
    const auto wood = ExpectedKeys(ChartKind::Wood);
    EXPECT_EQ(wood.front(), "230");
    EXPECT_EQ(wood.back(), "3011");
    EXPECT_EQ(ExpectedKeys(ChartKind::Easton).back(), "3310");
    EXPECT_EQ(ExpectedKeys(ChartKind::Amo).back(), "3311");
}

TEST(ChartCheckTest, FindsEveryKindOfFault) {
    const std::string complete = CompleteAmoChart();
    EXPECT_TRUE(CheckChart(complete, ChartKind::Amo).empty());

    std::string faulty = complete.substr(AmoRecordSize); // drops key 230
    faulty += AmoBytes("286", "1");                      // repeats
    faulty += Field("999", 5) + Field("1", 7, 8);        // damaged length
    faulty += "\x03"
              "28"; // partial record
    const std::vector<std::string> expected{
        "size 1865 bytes is not a whole number of 14-byte records: record 134 has only 3 bytes",
        "record 132, field Key: \"286\" repeats record 66",
        "record 133, field MinWeight: length byte 8 above capacity 7",
        "key \"230\" is missing",
    };
    EXPECT_EQ(CheckChart(faulty, ChartKind::Amo), expected);
}

class ChartToolCommandTest : public ChartDirectoryTest {
protected:
    std::ostringstream out, err;
    int Run(const std::vector<std::string>& args) { return RunChartTool(args, out, err); }
    static std::string ReadBack(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ChartToolCommandTest, BuildDumpAndCheckThroughFiles) {
    WriteFile("wood.csv", Canonical);
    ASSERT_EQ(Run({"build", "wood", "wood.csv", "QUILLMAR.DA1"}), 0) << err.str();
    EXPECT_EQ(ReadBack("QUILLMAR.DA1").size(), 4 * WoodRecordSize);
    out.str("");
    ASSERT_EQ(Run({"dump", "wood", "QUILLMAR.DA1"}), 0) << err.str();
    EXPECT_EQ(out.str(), Canonical);

    EXPECT_EQ(Run({"check", "wood", "QUILLMAR.DA1"}), 1); // 94 keys missing
    EXPECT_NE(err.str().find("QUILLMAR.DA1: key \"230\" is missing\n"), std::string::npos);

    WriteFile("QUILLMAR.DA3", CompleteAmoChart());
    out.str("");
    EXPECT_EQ(Run({"check", "amo", "QUILLMAR.DA3"}), 0);
    EXPECT_EQ(out.str(), "QUILLMAR.DA3: 132 records, sound\n");
}

TEST_F(ChartToolCommandTest, BadInputFailsClearlyAndLeavesNoChart) {
    WriteFile("bad.csv", "Key,Spine,Shaft\n286,a,b\n287,12345678,b\n");
    EXPECT_EQ(Run({"build", "wood", "bad.csv", "out.DA1"}), 1);
    EXPECT_EQ(err.str(), "bad.csv: line 3, field Spine: \"12345678\" has 8 characters, at most 7 fit\n");
    EXPECT_FALSE(std::filesystem::exists("out.DA1"));
    EXPECT_FALSE(std::filesystem::exists("out.DA1.part"));

    err.str("");
    EXPECT_EQ(Run({"dump", "easton", "nothing.DA2"}), 1);
    EXPECT_NE(err.str().find("cannot open nothing.DA2"), std::string::npos);

    EXPECT_EQ(Run({"build", "steel", "bad.csv", "x"}), 2);
    EXPECT_EQ(Run({"dump", "wood"}), 2);
    EXPECT_EQ(Run({}), 2);
    out.str("");
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("Usage: quillmar-charts build KIND"), std::string::npos);
}

} // namespace
