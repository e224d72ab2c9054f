/*
 * Exercises the chart tool end to end: CSV text is parsed into records and built into fixed-size
 * binary charts, charts are read back and dumped as CSV, and CheckChart reports faults against
 * each kind's expected keys. The command tests drive RunChartTool with an argument list and two
 * string streams, in a fresh temporary current directory per test. They read its exit status as 0
 * for success, 1 for a refused input, a faulty chart or a lookup with no answer, and 2 for a usage
 * error. Expected chart bytes are composed with the fixture's Field helpers, so the encoder is
 * checked against a layout written independently of it. The lookup tests write small charts, then
 * compare the printed answers and the ranges of bow weight and length each lookup accepts.
 */
#include "tools/chartcsv.h"

#include "selection/amo.h"
#include "datafiles/datafiles.h"
#include "selection/easton.h"

#include "chart_fixture.h"

#include <fstream>
#include <set>
#include <sstream>

#include <sys/stat.h>

namespace {

// The canonical form the dumper writes: a header, then fields quoted only where the text needs it,
// with inner quotes doubled, so "a,""b" stands for a,"b. The UTF-8 é pairs become single Latin-1
// bytes in the chart, and the last line is a record of three empty fields.
std::string Canonical = "Key,Spine,Shaft\n"
                        "286,55-60#,11/32\n"
                        "287,\"a,\"\"b\",\n"
                        "2811,\xC3\xA9t\xC3\xA9,\n"
                        ",,\n";

// Each wood record is three length-prefixed fields of capacity 5, 7 and 5, so 6 + 8 + 6 = 20
// bytes, and the four CSV lines give 80 bytes.
TEST(ChartCsvTest, BuildIsByteExactAndDumpGivesTheCanonicalCsvBack) {
    const auto records = ParseChartCsv(Canonical, KindNamed("wood"));
    const std::string bytes = BuildChart(records, KindNamed("wood"));
    // Empty fields are all zero bytes after a zero length, and the 2811 spine is stored in its
    // Latin-1 form, one byte per character, three bytes in all.
    EXPECT_EQ(bytes, WoodBytes("286", "55-60#", "11/32") + WoodBytes("287", "a,\"b", "") +
                         WoodBytes("2811", "\xE9t\xE9", "") + WoodBytes("", "", ""));
    // Reading the chart and writing CSV must give Canonical back byte for byte, which holds only
    // because Canonical is already in the dumper's form.
    EXPECT_EQ(WriteChartCsv(ReadChart(bytes, KindNamed("wood")), KindNamed("wood")), Canonical);
}

TEST(ChartCsvTest, QuotingLineEndsAndEveryLayoutRoundTrip) {
    // CRLF and needless quotes are read; the dump writes the canonical form.
    const auto records = ParseChartCsv("Key,MinWeight\r\n\"286\",\"4\n2\"\r\n287,\"\"\r\n", KindNamed("amo"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (CsvRecord{"286", "4\n2"}));
    EXPECT_EQ(records[1], (CsvRecord{"287", ""}));
    // The dump drops the needless quotes around 286 and writes LF endings, but keeps the quotes on
    // the field with the line break.
    EXPECT_EQ(WriteChartCsv(records, KindNamed("amo")), "Key,MinWeight\n286,\"4\n2\"\n287,\n");

    // A header of Key and seven triples Shaft<n>, Model<n>, Weight<n>, 22 columns in all, with one
    // matching row.
    std::string easton = "Key";
    std::string row = "287";
    for (int n = 1; n <= 7; ++n) {
        easton += ",Shaft" + std::to_string(n) + ",Model" + std::to_string(n) + ",Weight" + std::to_string(n);
        // Row n gets shaft 2<n>13, model XX75 and weight 300 + n, so row 7 holds 2713, XX75 and
        // 307.
        row += ",2" + std::to_string(n) + "13,XX75," + std::to_string(300 + n);
    }
    easton += "\n" + row + "\n";
    const std::string bytes = BuildChart(ParseChartCsv(easton, KindNamed("easton")), KindNamed("easton"));
    // One Easton record is a capacity-5 key field plus 21 fields of capacity 7: 6 + 21 × 8 = 174
    // bytes.
    ASSERT_EQ(bytes.size(), EastonRecordSize);
    // Rows 1 to 6 take 6 × 3 × 8 = 144 bytes after the 6-byte key, so row 7 starts at offset 150
    // and its three fields span 24 bytes.
    EXPECT_EQ(bytes.substr(150, 24), Field("2713", 7) + Field("XX75", 7) + Field("307", 7));
    // No field here needs quoting, so the dump must match the hand-made CSV exactly.
    EXPECT_EQ(WriteChartCsv(ReadChart(bytes, KindNamed("easton")), KindNamed("easton")), easton);
}

TEST(ChartCsvTest, BadCsvNamesTheLineAndField) {
    using namespace std::string_literals;
    // Pairs an input with the exact message its ChartToolError must carry.
    struct Case {
        std::string Csv;
        std::string Message;
    };
    // Twenty two-byte characters: with the leading a the Spine value is 41 bytes but 21
    // characters, and the length limit counts characters, not bytes.
    std::string accents;
    for (int i = 0; i < 20; ++i)
        accents += "\xC3\xA9"; // é
    const Case cases[] = {
        {"", "line 1: the header line is missing"},
        {"Key,Spine,Shaft\n286,a\0b,c\n"s, "line 2, field Spine: a NUL byte"},
        {"Key,Spine,Shaft\n286,a,b\n287,x,\"\n\0\"\n"s, "line 3, field Shaft: a NUL byte"},
        {"Key,Spine,Shaft\n\0,a,b\n"s, "line 2, field Key: a NUL byte"},
        {"Key,Shaft,Spine\n", "line 1: the header must read Key,Spine,Shaft"},
        {"Key,Spine,Shaft\n286,a\n", "line 2: 2 fields, expected 3"},
        {"Key,Spine,Shaft\n286,a,b\n\n", "line 3: 1 fields, expected 3"},
        {"Key,Spine,Shaft\n286,a,b\n287,12345678,b\n",
         "line 3, field Spine: \"12345678\" has 8 characters, at most 7 fit"},
        {"Key,Spine,Shaft\n123456,a,b\n", "line 2, field Key: \"123456\" has 6 characters, at most 5 fit"},
        // A long field is quoted by its first characters, never cut inside one, and its length.
        {"Key,Spine,Shaft\n286," + std::string(60'000'000, 'x') + ",b\n",
         "line 2, field Spine: \"xxxxxxxxxxxxxxxx...\" (60000000 bytes) has 60000000 characters, at most 7 fit"},
        {"Key,Spine,Shaft\n286,a" + accents + ",b\n",
         "line 2, field Spine: \"a\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9...\" (41 bytes) has 21 characters, "
         "at most 7 fit"},
        {"Key,Spine,Shaft\n286,\"a,b\n", "line 2, field 2: quoted field not closed"},
        {"Key,Spine,Shaft\n286,\"a\"b,c\n", "line 2, field 2: text after the closing quote"},
        {"Key,Spine,Shaft\n286,a\"b,c\n", "line 2, field 2: a quote inside an unquoted field"},
        {"Key,Spine,Shaft\n286,\xE2\x82\xAC,c\n",
         "line 2, field Spine: not UTF-8 text of Latin-1 characters"},
        {"Key,Spine,Shaft\n286,\xE9,c\n", "line 2, field Spine: not UTF-8 text of Latin-1 characters"},
        // Of several faults, the first in the file is named.
        {"Key,Shaft,Spine\n286,a\"b,c\n", "line 1: the header must read Key,Spine,Shaft"},
        {"Key,Spine,Shaft\n286,a\n287,\"b\n", "line 2: 2 fields, expected 3"},
    };
    // Every case must throw; one that parses is a failure, and inputs are cut to 100 bytes in the
    // report so the 60-million-byte case stays readable.
    for (const auto& c : cases) {
        try {
            ParseChartCsv(c.Csv, KindNamed("wood"));
            ADD_FAILURE() << "accepted: " << c.Csv.substr(0, 100);
        } catch (const ChartToolError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message) << c.Csv.substr(0, 100);
        }
    }
}

TEST(ChartCsvTest, ReadingRefusesPartialRecordsAndDamagedLengths) {
    // A sound 20-byte wood record to put before each damaged one.
    const std::string sound = WoodBytes("286", "a", "b");
    EXPECT_THROW(
        {
            try {
                // 20 + 7 bytes: the second record is a 7-byte tail, which ReadChart refuses rather
                // than dropping.
                ReadChart(sound + sound.substr(0, 7), KindNamed("wood"));
            } catch (const ChartToolError& e) {
                EXPECT_STREQ(e.what(), "record 2: partial record of 7 bytes (records are 20 bytes)");
                // Rethrowing lets EXPECT_THROW see the exception after its message has been
                // checked.
                throw;
            }
        },
        ChartToolError);
    EXPECT_THROW(
        {
            try {
                // The Shaft field claims 9 bytes in a capacity of 5; the reader refuses it rather
                // than clamping the length.
                ReadChart(sound + Field("287", 5) + Field("a", 7) + Field("b", 5, 9), KindNamed("wood"));
            } catch (const ChartToolError& e) {
                EXPECT_STREQ(e.what(), "record 2, field Shaft: length byte 9 above capacity 5");
                throw;
            }
        },
        ChartToolError);
}

// One AMO record per expected key, all with minimum weight 400: 132 records of 6 + 8 = 14 bytes,
// 1848 bytes, a chart CheckChart finds sound.
std::string CompleteAmoChart() {
    std::string bytes;
    for (const auto& key : KindNamed("amo").ExpectedKeys)
        bytes += AmoBytes(key, "400");
    return bytes;
}

// The counts and the first and last keys pin each kind's key list, and each list must hold no
// duplicate, shown by a set built from it keeping the list's size.
TEST(ChartCheckTest, EveryKeyTheCalculatorsFormIsExpected) {
    EXPECT_EQ(KindNamed("wood").ExpectedKeys.size(), 96u);
    EXPECT_EQ(KindNamed("easton").ExpectedKeys.size(), 121u);
    EXPECT_EQ(KindNamed("amo").ExpectedKeys.size(), 132u);
    for (const ChartKind& kind : ChartKinds()) {
        const auto& keys = kind.ExpectedKeys;
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    }
    const auto wood = KindNamed("wood").ExpectedKeys;
    EXPECT_EQ(wood.front(), "230");
    EXPECT_EQ(wood.back(), "3011");
    EXPECT_EQ(KindNamed("easton").ExpectedKeys.back(), "3310");
    EXPECT_EQ(KindNamed("amo").ExpectedKeys.back(), "3311");
}

TEST(ChartCheckTest, FindsEveryKindOfFault) {
    const std::string complete = CompleteAmoChart();
    EXPECT_TRUE(CheckChart(complete, KindNamed("amo")).empty());

    // Dropping the first record removes key 230 and leaves 131 records, 1834 bytes.
    std::string faulty = complete.substr(AmoRecordSize); // drops key 230
    // This second 286 becomes record 132; the report names the earlier one, which is record 66
    // once 230 is gone.
    faulty += AmoBytes("286", "1");                      // repeats
    // Record 133: a length byte of 8 in MinWeight, whose capacity is 7.
    faulty += Field("999", 5) + Field("1", 7, 8);        // damaged length
    // A length byte and two characters: 3 bytes of a 14-byte record.
    faulty += "\x03"
              "28"; // partial record
    // 1834 + 14 + 14 + 3 = 1865 bytes, 133 whole records and 3 bytes over. The size fault comes
    // first, then record faults in record order, then missing keys.
    const std::vector<std::string> expected{
        "size 1865 bytes is not a whole number of 14-byte records: record 134 has only 3 bytes",
        "record 132, field Key: \"286\" repeats record 66",
        "record 133, field MinWeight: length byte 8 above capacity 7",
        "key \"230\" is missing",
    };
    EXPECT_EQ(CheckChart(faulty, KindNamed("amo")), expected);
}

// The streams collect output across calls within one test, so tests clear them with str("") before
// the output they check; Run passes the arguments without a program name.
class ChartToolCommandTest : public ChartDirectoryTest {
protected:
    std::ostringstream out, err;
    int Run(const std::vector<std::string>& args) { return RunChartTool(args, out, err); }
    // Reads the whole file in binary mode so chart bytes come back unaltered.
    static std::string ReadBack(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST(ChartCheckTest, EmptyKeysAndWeightsThatAreNotNumbers) {
    // Every weight in this record is text such as Wa1, none of them a number.
    std::string easton = EastonBytes("287", "a"); // weights "Wa1".."Wa7" beside shafts
    // A record whose key is empty, which CheckChart reports before its fields.
    std::string rows = Field("", 5);
    rows += Field("2213", 7) + Field("XX75", 7) + Field("269", 7); // sound
    // Row 2 has a shaft and an empty weight, which is flagged; rows 4 to 7, empty in all three
    // fields, are not.
    rows += Field("2214", 7) + Field("XX75", 7) + Field("", 7);    // a shaft without weight
    // Row 3 has no shaft, yet its weight -5 is still checked and refused as a whole number of
    // grains.
    rows += Field("", 7) + Field("", 7) + Field("-5", 7);          // a weight without shaft
    for (int row = 4; row <= 7; ++row)
        rows += Field("", 7) + Field("", 7) + Field("", 7); // unused: fine empty
    // Record faults come before missing keys, so the fourth problem is the first missing key, 230.
    const auto problems = CheckChart(rows, KindNamed("easton"));
    ASSERT_GE(problems.size(), 3u);
    EXPECT_EQ(problems[0], "record 1, field Key: empty");
    EXPECT_EQ(problems[1], "record 1, field Weight2: \"\" is not a whole number of grains");
    EXPECT_EQ(problems[2], "record 1, field Weight3: \"-5\" is not a whole number of grains");
    EXPECT_EQ(problems[3], "key \"230\" is missing");
    // The first fault reported is Weight1 of record 1, so the rows of a record are checked in
    // order.
    EXPECT_EQ(CheckChart(easton, KindNamed("easton"))[0],
              "record 1, field Weight1: \"Wa1\" is not a whole number of grains");
}

// build writes one 20-byte record per CSV record, the one of empty fields included: 80 bytes.
TEST_F(ChartToolCommandTest, BuildDumpAndCheckThroughFiles) {
    WriteFile("wood.csv", Canonical);
    ASSERT_EQ(Run({"build", "wood", "wood.csv", "QUILLMAR.DA1"}), 0) << err.str();
    EXPECT_EQ(ReadBack("QUILLMAR.DA1").size(), 4 * WoodRecordSize);
    // Cleared so out holds the dump alone.
    out.str("");
    ASSERT_EQ(Run({"dump", "wood", "QUILLMAR.DA1"}), 0) << err.str();
    EXPECT_EQ(out.str(), Canonical);

    // check exits 1 when keys are missing and reports each on err, prefixed by the file name.
    EXPECT_EQ(Run({"check", "wood", "QUILLMAR.DA1"}), 1); // 94 keys missing
    EXPECT_NE(err.str().find("QUILLMAR.DA1: key \"230\" is missing\n"), std::string::npos);

    WriteFile("QUILLMAR.DA3", CompleteAmoChart());
    out.str("");
    // A complete chart exits 0 and reports its record count on out.
    EXPECT_EQ(Run({"check", "amo", "QUILLMAR.DA3"}), 0);
    EXPECT_EQ(out.str(), "QUILLMAR.DA3: 132 records, sound\n");
}

TEST_F(ChartToolCommandTest, BadInputFailsClearlyAndLeavesNoChart) {
    WriteFile("bad.csv", "Key,Spine,Shaft\n286,a,b\n287,12345678,b\n");
    // A refused CSV exits 1, and err carries the file name and the parser's message.
    EXPECT_EQ(Run({"build", "wood", "bad.csv", "out.DA1"}), 1);
    EXPECT_EQ(err.str(), "bad.csv: line 3, field Spine: \"12345678\" has 8 characters, at most 7 fit\n");
    // Neither the output nor its .part file may remain: build writes to a temporary name and keeps
    // nothing when the input is refused.
    EXPECT_FALSE(std::filesystem::exists("out.DA1"));
    EXPECT_FALSE(std::filesystem::exists("out.DA1.part"));

    err.str("");
    // A missing input exits 1 with a message naming it.
    EXPECT_EQ(Run({"dump", "easton", "nothing.DA2"}), 1);
    EXPECT_NE(err.str().find("cannot open nothing.DA2"), std::string::npos);

    // Status 2 is a usage error: an unknown kind, a dump without its file, no arguments at all.
    EXPECT_EQ(Run({"build", "steel", "bad.csv", "x"}), 2);
    EXPECT_EQ(Run({"dump", "wood"}), 2);
    EXPECT_EQ(Run({}), 2);
    out.str("");
    // --help succeeds and prints the usage on out rather than err.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("Usage: quillmar-charts build [--strict] KIND"), std::string::npos);
}

TEST_F(ChartToolCommandTest, RefusedAndQuestionableInputs) {
    const std::string amoHeader = "Key,MinWeight\n";
    std::filesystem::create_directory("dir");
    std::filesystem::create_directory("readonly");
    struct Case {
        const char* What;
        // A case with no Csv leaves in.csv as an earlier case wrote it; the directory cases do not
        // read it.
        std::string Csv = {}; // written as in.csv unless empty
        std::vector<std::string> Args;
        int Status;
        std::string Err = {};
        bool Written = false; // out.DA3 there afterwards
    };
    // Warnings leave status 0 and a chart; --strict turns the same findings into errors, status 1
    // and no chart, and drops the warning prefix. --strict is taken before or after the kind or at
    // the end. A missing output folder is reported with the .part path build tried to create, an
    // output over a directory without it.
    const Case cases[] = {
        {.What = "a directory as the input of build",
         .Args = {"build", "amo", "dir", "out.DA3"},
         .Status = 1,
         .Err = "dir: is a directory, not a file\n"},
        {.What = "a directory as the input of dump",
         .Args = {"dump", "wood", "dir"},
         .Status = 1,
         .Err = "dir: is a directory, not a file\n"},
        {.What = "a directory as the input of check",
         .Args = {"check", "easton", "dir"},
         .Status = 1,
         .Err = "dir: is a directory, not a file\n"},
        {.What = "a repeated key warns and builds",
         .Csv = amoHeader + "286,240\n287,250\n286,260\n",
         .Args = {"build", "amo", "in.csv", "out.DA3"},
         .Status = 0,
         .Err = "in.csv: warning: record 3, field Key: \"286\" repeats record 1\n",
         .Written = true},
        {.What = "an empty key and non-numbers warn and build",
         .Csv = amoHeader + ",240\n287,abc\n288,-5\n289,\n",
         .Args = {"build", "amo", "in.csv", "out.DA3"},
         .Status = 0,
         .Err = "in.csv: warning: record 1, field Key: empty\n"
                "in.csv: warning: record 2, field MinWeight: \"abc\" is not a whole number of grains\n"
                "in.csv: warning: record 3, field MinWeight: \"-5\" is not a whole number of grains\n"
                "in.csv: warning: record 4, field MinWeight: \"\" is not a whole number of grains\n",
         .Written = true},
        {.What = "--strict makes them errors and writes nothing",
         .Csv = amoHeader + "286,240\n286,x\n",
         .Args = {"build", "--strict", "amo", "in.csv", "out.DA3"},
         .Status = 1,
         .Err = "in.csv: record 2, field Key: \"286\" repeats record 1\n"
                "in.csv: record 2, field MinWeight: \"x\" is not a whole number of grains\n"},
        {.What = "--strict on a sound chart",
         .Csv = amoHeader + "286,240\n",
         .Args = {"build", "--strict", "amo", "in.csv", "out.DA3"},
         .Status = 0,
         .Written = true},
        {.What = "--strict after the kind and at the end",
         .Csv = amoHeader + "286,240\n286,x\n",
         .Args = {"build", "amo", "--strict", "in.csv", "out.DA3", "--strict"},
         .Status = 1,
         .Err = "in.csv: record 2, field Key: \"286\" repeats record 1\n"
                "in.csv: record 2, field MinWeight: \"x\" is not a whole number of grains\n"},
        {.What = "a CSV of only its header warns and builds an empty chart",
         .Csv = amoHeader,
         .Args = {"build", "amo", "in.csv", "out.DA3"},
         .Status = 0,
         .Err = "in.csv: warning: no records after the header\n",
         .Written = true},
        {.What = "--strict refuses a CSV of only its header",
         .Csv = amoHeader,
         .Args = {"build", "amo", "in.csv", "out.DA3", "--strict"},
         .Status = 1,
         .Err = "in.csv: no records after the header\n"},
        {.What = "a byte-order mark before the header",
         .Csv = "\xEF\xBB\xBF" + amoHeader + "286,240\n",
         .Args = {"build", "amo", "in.csv", "out.DA3"},
         .Status = 0,
         .Written = true},
        {.What = "an output in a folder that is not there names the output",
         .Csv = amoHeader + "286,240\n",
         .Args = {"build", "amo", "in.csv", "nodir/out.DA3"},
         .Status = 1,
         .Err = "nodir/out.DA3: cannot write nodir/out.DA3.part: No such file or directory\n"},
        {.What = "an output over a directory names the output",
         .Csv = amoHeader + "286,240\n",
         .Args = {"build", "amo", "in.csv", "dir"},
         .Status = 1,
         .Err = "dir: cannot write: Is a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Removed first so Written reflects what this case alone produced.
        std::filesystem::remove("out.DA3");
        if (!c.Csv.empty())
            WriteFile("in.csv", c.Csv);
        out.str("");
        err.str("");
        EXPECT_EQ(Run(c.Args), c.Status);
        EXPECT_EQ(err.str(), c.Err);
        EXPECT_EQ(std::filesystem::exists("out.DA3"), c.Written);
        // No case may leave the temporary .part file behind, whether it built or failed.
        EXPECT_FALSE(std::filesystem::exists("out.DA3.part"));
    }
    // What was built in spite of the warnings holds every record as written.
    WriteFile("in.csv", amoHeader + "286,240\n286,x\n");
    // The duplicate 286 and the weight x are kept as written, in CSV order.
    ASSERT_EQ(Run({"build", "amo", "in.csv", "out.DA3"}), 0);
    EXPECT_EQ(ReadBack("out.DA3"), AmoBytes("286", "240") + AmoBytes("286", "x"));
}

TEST_F(ChartToolCommandTest, StrictBelongsToBuildOnly) {
    WriteFile("QUILLMAR.DA3", AmoBytes("286", "240"));
    // --strict after dump or before check's kind is a usage error with status 2, and the usage
    // goes to err with nothing on out.
    EXPECT_EQ(Run({"dump", "amo", "QUILLMAR.DA3", "--strict"}), 2);
    EXPECT_EQ(Run({"check", "--strict", "amo", "QUILLMAR.DA3"}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(err.str().starts_with("Usage: quillmar-charts build [--strict] KIND"));
}

TEST_F(ChartToolCommandTest, BuildRefusesToWriteOverItsInput) {
    const std::string csv = "Key,MinWeight\n286,240\n";
    WriteFile("in.csv", csv);
    // A hard link is the same file under another name and the symbolic link points to it; with
    // ./in.csv these are four spellings of the input, each refused with status 1 and the input
    // left intact.
    std::filesystem::create_hard_link("in.csv", "hard.csv");
    std::filesystem::create_symlink("in.csv", "soft.csv");
    for (const std::string output : {"in.csv", "./in.csv", "hard.csv", "soft.csv"}) {
        SCOPED_TRACE(output);
        err.str("");
        EXPECT_EQ(Run({"build", "amo", "in.csv", output}), 1);
        EXPECT_EQ(err.str(), output + ": is the input file: the chart would overwrite its CSV source\n");
        EXPECT_EQ(ReadBack("in.csv"), csv);
    }
    // A copy under another name is another file.
    WriteFile("copy.csv", csv);
    // copy.csv has the same content but is a different file, so build may replace it with the
    // 14-byte chart.
    EXPECT_EQ(Run({"build", "amo", "in.csv", "copy.csv"}), 0);
    EXPECT_EQ(ReadBack("copy.csv"), AmoBytes("286", "240"));
}

// build, dump and check read a regular file of bounded size, and nothing else, without waiting.
TEST_F(ChartToolCommandTest, ReadsOnlyRegularFilesOfBoundedSize) {
    // Opening a FIFO for reading blocks until a writer appears, so the test would hang if the tool
    // opened it before checking its type.
    ASSERT_EQ(::mkfifo("fifo", 0600), 0); // no writer: a blocking open would wait forever
    {
        // Sparse: one byte past the bound, and the bound itself, without writing 64 MiB.
        std::ofstream("huge.DA1");
        // Resizing an empty file leaves it sparse: its size passes the bound by one byte without
        // 64 MiB being written.
        std::filesystem::resize_file("huge.DA1", MaxInputBytes + 1);
        std::ofstream("bound.DA1");
        std::filesystem::resize_file("bound.DA1", MaxInputBytes);
    }
    const std::string notRegular = "is not a regular file (a pipe, a device or a socket): not read\n";
    const std::string tooLarge = "larger than 64 MiB, far above any chart: not read\n";
    struct Case {
        std::vector<std::string> Args;
        std::string Err;
    };
    const Case cases[] = {
        {{"dump", "wood", "fifo"}, "fifo: " + notRegular},
        {{"check", "easton", "fifo"}, "fifo: " + notRegular},
        {{"build", "amo", "fifo", "out.DA3"}, "fifo: " + notRegular},
        {{"dump", "wood", "/dev/zero"}, "/dev/zero: " + notRegular},
        {{"check", "amo", "/dev/zero"}, "/dev/zero: " + notRegular},
        {{"build", "wood", "/dev/zero", "out.DA3"}, "/dev/zero: " + notRegular},
        {{"dump", "wood", "huge.DA1"}, "huge.DA1: " + tooLarge},
        {{"check", "wood", "huge.DA1"}, "huge.DA1: " + tooLarge},
        {{"build", "wood", "huge.DA1", "out.DA3"}, "huge.DA1: " + tooLarge},
        // At the bound the file is read: 64 MiB of zero bytes end in a partial wood record.
        {{"dump", "wood", "bound.DA1"},
         "bound.DA1: record 3355444: partial record of 4 bytes (records are 20 bytes)\n"},
    };
    // Every case exits 1 with nothing on out and no chart. The bound case fails for its content,
    // not its size: 64 MiB is 67,108,864 bytes, which is 3,355,443 whole 20-byte records and 4
    // bytes, so record 3,355,444 is partial.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args[0] + " " + c.Args[2]);
        out.str("");
        err.str("");
        EXPECT_EQ(Run(c.Args), 1);
        EXPECT_EQ(err.str(), c.Err);
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(std::filesystem::exists("out.DA3"));
    }
}

TEST_F(ChartToolCommandTest, ReadingStopsOneBytePastTheBound) {
    WriteFile("ten", "0123456789");
    // ReadInputFile takes a bound in bytes: a 10-byte file fits a bound of 10 exactly, and a bound
    // of 9 throws.
    EXPECT_EQ(ReadInputFile("ten", 10), "0123456789");
    EXPECT_THROW(ReadInputFile("ten", 9), ChartToolError);
    // A file whose size says nothing of its length (0 here) is still read no further than the bound.
    try {
        // This file reports size 0 yet yields more than 10 bytes when read, so the bound must be
        // kept while reading, not only checked against the reported size.
        ReadInputFile("/proc/self/status", 10);
        ADD_FAILURE() << "read past the bound";
    } catch (const ChartToolError& e) {
        EXPECT_STREQ(e.what(), "larger than 10 bytes, far above any chart: not read");
    }
}

TEST_F(ChartToolCommandTest, CheckFindsANulByteInAField) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside the literal; as a plain character pointer the spine would
    // end after a.
    WriteFile("QUILLMAR.DA1", WoodBytes("286", "a\0b"s, "c"));
    EXPECT_EQ(Run({"check", "wood", "QUILLMAR.DA1"}), 1);
    // Only the first line of err is compared, since check may go on to list missing keys.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "QUILLMAR.DA1: record 1, field Spine: a NUL byte");
}

TEST_F(ChartToolCommandTest, DumpAndCheckReportAnOverlongLengthByteWithoutCuttingIt) {
    // Record 2's Spine claims 9 bytes in a field of capacity 7.
    WriteFile("QUILLMAR.DA1",
              WoodBytes("286", "a", "b") + Field("287", 5) + Field("2214", 7, 9) + Field("x", 5));
    // dump stops with the error rather than printing a cut value, and check reports the same fault
    // as its first line.
    EXPECT_EQ(Run({"dump", "wood", "QUILLMAR.DA1"}), 1);
    EXPECT_EQ(err.str(), "QUILLMAR.DA1: record 2, field Spine: length byte 9 above capacity 7\n");
    err.str("");
    EXPECT_EQ(Run({"check", "wood", "QUILLMAR.DA1"}), 1);
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
              "QUILLMAR.DA1: record 2, field Spine: length byte 9 above capacity 7");
}

// The lookup prints what the windows show; its expected answers are worked by hand from the
// calculators' rules, on small charts written here.
class ChartLookupTest : public ChartToolCommandTest {
protected:
    // Wood key 286 appears twice, and the lookup answers with the first; Easton key 287 appears
    // twice, and the answer comes from the second, which fills only two rows. The AMO chart holds
    // just 286 and 3311, with minimum weights 276 and 632.
    void SetUp() override {
        ChartToolCommandTest::SetUp();
        WriteFile("QUILLMAR.DA1", WoodBytes("286", "75-80#", "11/32") +
                                      WoodBytes("3011", "110-115", "23/64") + WoodBytes("286", "later", "x"));
        // The first 287 record, tagged old, is the one the lookup must not show.
        std::string easton = EastonBytes("287", "old") + Field("287", 5);
        easton += Field("2214", 7) + Field("XX75", 7) + Field("289", 7);
        easton += Field("2413", 7) + Field("XX78", 7) + Field("296", 7);
        // Rows 3 to 7 stay empty, so only rows 1 and 2 are printed.
        for (int row = 3; row <= 7; ++row)
            easton += Field("", 7) + Field("", 7) + Field("", 7);
        WriteFile("QUILLMAR.DA2", easton + EastonBytes("3310", "h"));
        WriteFile("QUILLMAR.DA3", AmoBytes("286", "276") + AmoBytes("3311", "632"));
    }
};

TEST_F(ChartLookupTest, PrintsWhatTheWindowsShow) {
    const std::string amoLine = "AMO Minimum Arrow Weight (Include all components) : ";
    struct Case {
        const char* What;
        std::vector<std::string> Args;
        int Status;
        std::string Out = {};
        std::string Err = {};
    };
    // An answer goes to out with status 0; a formed key with no record exits 1 with the window's
    // message on err; an option outside its list, or belonging to another lookup, exits 2. The
    // failed AMO lookup still prints its class and key on out before the error.
    const Case cases[] = {
        {.What = "wood defaults: 64 lb recurve, 28 inches",
         .Args = {"lookup", "wood"},
         .Status = 0,
         .Out = "Key: 286\nSpine: 75-80#\nShaft: 11/32\n"},
        {.What = "wood: 99 lb recurve at 30 inches, group 13 capped at 11",
         .Args = {"lookup", "wood", "--bow-weight", "99", "--length=30"},
         .Status = 0,
         .Out = "Key: 3011\nSpine: 110-115\nShaft: 23/64\n"},
        {.What = "wood: not available",
         .Args = {"lookup", "wood", "--bow-type", "longbow"},
         .Status = 1,
         .Err = "Sorry, not available for 64 Lbs Weight Bow and 28'' Arrow Length\n"},
        {.What = "easton defaults: 64 - 3 = 61 lb, column 7; the last matching record stays",
         .Args = {"lookup", "easton"},
         .Status = 0,
         .Out = "Effective weight: 61 Lbs\nColumn: 7\nKey: 287\n2214\tXX75\t289\n2413\tXX78\t296\n" +
                amoLine + "276 grs\n"},
        {.What = "easton: the heaviest round wheel the window takes with 140-160 grains goes to column 10",
         .Args = {"lookup", "easton", "--bow-type", "round-wheel", "--bow-weight", "103", "--broadhead",
                  "140-160", "--length", "33", "--overdraw", "2"},
         .Status = 0,
         .Out =
             [&] {
                 // Every row of the 3310 record is filled, so all seven print, tab-separated.
                 std::string rows = "Effective weight: 108 Lbs\nColumn: 10\nKey: 3310\n";
                 for (int row = 1; row <= 7; ++row)
                     rows += "Sh" + std::to_string(row) + "\tMh" + std::to_string(row) + "\tWh" +
                             std::to_string(row) + "\n";
                 return rows + amoLine + "632 grs\n";
             }()},
        {.What = "easton: not available",
         .Args = {"lookup", "easton", "--length", "24"},
         .Status = 1,
         .Err = "Sorry: Datas not existing for this values\n"},
        {.What = "amo defaults: class 6",
         .Args = {"lookup", "amo"},
         .Status = 0,
         .Out = "AMO class: 6\nAMO key: 286\n" + amoLine + "276 grs\n"},
        {.What = "amo: no record",
         .Args = {"lookup", "amo", "--bow-weight", "30"},
         .Status = 1,
         .Out = "AMO class: 0\nAMO key: 280\n",
         .Err = "No AMO record for key \"280\"\n"},
        {.What = "a choice outside its list",
         .Args = {"lookup", "easton", "--broadhead", "200"},
         .Status = 2,
         .Err = "quillmar-charts: --broadhead \"200\" is not one of 65-85, 90-110, 115-135, 140-160\n"},
        {.What = "a choice of another lookup",
         .Args = {"lookup", "amo", "--release", "yes"},
         .Status = 2,
         .Err = "quillmar-charts: --release is not a choice of this lookup\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        out.str("");
        err.str("");
        EXPECT_EQ(Run(c.Args), c.Status);
        EXPECT_EQ(out.str(), c.Out);
        EXPECT_EQ(err.str(), c.Err);
    }
}

TEST_F(ChartLookupTest, MissingChartsGiveTheWindowsMessages) {
    std::filesystem::create_directory("empty");
    // --charts also takes the --charts=DIR form; the wood message is worded unlike the other two.
    EXPECT_EQ(Run({"lookup", "wood", "--charts", "empty"}), 1);
    EXPECT_EQ(Run({"lookup", "easton", "--charts=empty"}), 1);
    EXPECT_EQ(Run({"lookup", "amo", "--charts", "empty"}), 1);
    EXPECT_EQ(err.str(), "File QUILLMAR.DA1 not Found!\nFile *.DA2 not found: Please, reinstall Quillmar\n"
                         "File *.DA3 not found: Please, reinstall Quillmar\n");
    // The current directory must be unchanged after the lookups, so the wood chart SetUp wrote is
    // still found here.
    EXPECT_TRUE(std::filesystem::exists("QUILLMAR.DA1")); // back in the directory it started in

    // The chart is there but its last record is cut short: the program's input/output error.
    WriteFile("QUILLMAR.DA3", AmoBytes("280", "150") + "\x03");
    err.str("");
    EXPECT_EQ(Run({"lookup", "amo"}), 1);
    EXPECT_EQ(err.str(), "Erreur E/S 100 (QUILLMAR.DA3).\n");
}

// --charts DIR reads DIR alone for the one lookup; after it, refused or not, a later lookup looks
// where it looked before.
TEST_F(ChartLookupTest, ChartsFolderHoldsForOneLookupOnly) {
    std::filesystem::create_directory("empty");
    // Each round starts from the same made-up pair and checks both folders are back after the
    // lookup, whether the folder is empty or absent.
    const DataFolders before{"/the/archers/own", "/the/shipped"};
    for (const std::string folder : {"empty", "no-such-folder"}) {
        SCOPED_TRACE(folder);
        SetSearchFolders(before);
        EXPECT_NE(Run({"lookup", "wood", "--charts", folder}), 0);
        EXPECT_EQ(SearchFolders().User, before.User);
        EXPECT_EQ(SearchFolders().Shipped, before.Shipped);
    }
    // A default-built DataFolders goes back in so the made-up paths do not reach later tests.
    SetSearchFolders({});
}

} // namespace

// The lookup takes a choice only within what its window offers, on charts that hold every key, so
// that every choice taken finds its record. The bounds are the windows' own, worked from their
// scroll bars: the wood window 40-99 lb; the Easton window (L, H) lowered 3 lb per broadhead class,
// and the AMO lookup what those reach over every class, (L - 9, H).
class ChartLookupRangeTest : public ChartToolCommandTest {
protected:
    // Every expected key is in all three charts, so a refusal can only come from a range check,
    // and every accepted input prints an answer.
    void SetUp() override {
        ChartToolCommandTest::SetUp();
        std::string wood, easton, amo;
        for (const auto& key : KindNamed("wood").ExpectedKeys)
            wood += WoodBytes(key, "s", "d");
        for (const auto& key : KindNamed("easton").ExpectedKeys)
            easton += EastonBytes(key, "r");
        for (const auto& key : KindNamed("amo").ExpectedKeys)
            amo += AmoBytes(key, "300");
        WriteFile("QUILLMAR.DA1", wood);
        WriteFile("QUILLMAR.DA2", easton);
        WriteFile("QUILLMAR.DA3", amo);
    }

    // Taken (0) or refused with `refusal` (2); nothing else.
    void Expect(const std::vector<std::string>& args, const std::string& refusal) {
        // The arguments joined with spaces label any failure.
        std::string line;
        for (const auto& arg : args)
            line += arg + " ";
        SCOPED_TRACE(line);
        out.str("");
        err.str("");
        // Either status 0 with output and nothing on err, or status 2 with exactly the refusal,
        // prefixed by the program name, and nothing on out.
        EXPECT_EQ(Run(args), refusal.empty() ? 0 : 2);
        EXPECT_EQ(err.str(), refusal.empty() ? "" : "quillmar-charts: " + refusal + "\n");
        EXPECT_EQ(out.str().empty(), !refusal.empty());
    }
};

TEST_F(ChartLookupRangeTest, EastonTakesTheScrollBarRangeOfEachBowTypeAndBroadheadClass) {
    struct Bow {
        const char* Type;
        int Low, High; // with 65-85 grains
    };
    const Bow bows[] = {
        {"recurve", 35, 94}, {"round-wheel", 50, 112}, {"soft-cam", 45, 106}, {"hard-cam", 40, 100}};
    const char* broadheads[] = {"65-85", "90-110", "115-135", "140-160"};
    for (const auto& bow : bows)
        for (int b = 0; b < 4; ++b) {
            // Each heavier broadhead class lowers both ends by 3 lb: recurve takes 35 to 94 with
            // 65-85 grains and 26 to 85 with 140-160.
            const int low = bow.Low - 3 * b;
            const int high = bow.High - 3 * b;
            const auto lookup = [&](int weight) {
                return std::vector<std::string>{
                    "lookup",      "easton",      "--bow-type",   bow.Type,
                    "--broadhead", broadheads[b], "--bow-weight", std::to_string(weight)};
            };
            const std::string refusal = std::string("the Easton window takes, for ") + bow.Type +
                                        " with --broadhead " + broadheads[b] + ", " + std::to_string(low) +
                                        " to " + std::to_string(high) + " lb";
            // Both ends, their inner neighbours and the midpoint are taken; one past each end is
            // refused with the range in the message.
            for (int weight : {low, low + 1, (low + high) / 2, high - 1, high})
                Expect(lookup(weight), "");
            for (int weight : {low - 1, high + 1})
                Expect(lookup(weight), "--bow-weight \"" + std::to_string(weight) + "\": " + refusal);
        }
}

TEST_F(ChartLookupRangeTest, AmoTakesWhatTheEastonWindowReachesOverEveryBroadheadClass) {
    struct Bow {
        const char* Type;
        int Low, High;
    };
    // Low is the Easton low of the heaviest class, 3 × 3 = 9 lb below the listed one, and High
    // that of the lightest: recurve 35 - 9 = 26 to 94.
    const Bow bows[] = {
        {"recurve", 26, 94}, {"round-wheel", 41, 112}, {"soft-cam", 36, 106}, {"hard-cam", 31, 100}};
    for (const auto& bow : bows) {
        const auto lookup = [&](int weight) {
            return std::vector<std::string>{"lookup", "amo",          "--bow-type",
                                            bow.Type, "--bow-weight", std::to_string(weight)};
        };
        const std::string refusal = std::string("the Easton window reaches, for ") + bow.Type +
                                    " over every broadhead class, " + std::to_string(bow.Low) + " to " +
                                    std::to_string(bow.High) + " lb";
        for (int weight : {bow.Low, bow.Low + 1, bow.High - 1, bow.High})
            Expect(lookup(weight), "");
        for (int weight : {bow.Low - 1, bow.High + 1})
            Expect(lookup(weight), "--bow-weight \"" + std::to_string(weight) + "\": " + refusal);
    }
}

TEST_F(ChartLookupRangeTest, WoodAndLengthsTakeTheirWindowsRanges) {
    const std::string woodWeight = "the wood window takes 40 to 99 lb";
    // The same 40 to 99 lb range holds for each of the three wood bow types.
    for (const char* type : {"longbow", "sight-window", "recurve"}) {
        for (const char* weight : {"40", "41", "98", "99"})
            Expect({"lookup", "wood", "--bow-type", type, "--bow-weight", weight}, "");
        Expect({"lookup", "wood", "--bow-type", type, "--bow-weight", "39"},
               "--bow-weight \"39\": " + woodWeight);
        Expect({"lookup", "wood", "--bow-type", type, "--bow-weight", "100"},
               "--bow-weight \"100\": " + woodWeight);
    }
    // Wood lengths run 23 to 30 inches, tested at both ends and one past each.
    for (const char* length : {"23", "30"})
        Expect({"lookup", "wood", "--length", length}, "");
    for (const char* length : {"22", "31"})
        Expect({"lookup", "wood", "--length", length},
               "--length \"" + std::string(length) + "\": the wood window takes 23 to 30 inches");
    // The Easton and AMO lookups share the Easton window's 23 to 33 inches.
    for (const char* kind : {"easton", "amo"}) {
        for (const char* length : {"23", "33"})
            Expect({"lookup", kind, "--length", length}, "");
        for (const char* length : {"22", "34"})
            Expect({"lookup", kind, "--length", length},
                   "--length \"" + std::string(length) + "\": the Easton window takes 23 to 33 inches");
    }
}

TEST_F(ChartLookupRangeTest, ANumberIsReadWithLeadingZerosAndRefusedOtherwiseWithItsRange) {
    // 00064 reads as 64, the default weight, so the answer is the default key 286.
    Expect({"lookup", "wood", "--bow-weight", "00064"}, "");
    EXPECT_EQ(out.str(), "Key: 286\nSpine: s\nShaft: d\n");
    // Twelve digits with leading zeros still read as 64, and 0028 as 28, so the default Easton
    // answer follows.
    Expect({"lookup", "easton", "--length=0028", "--bow-weight=000000000064"}, "");
    EXPECT_TRUE(out.str().starts_with("Effective weight: 61 Lbs\nColumn: 7\nKey: 287\n")) << out.str();
    const std::string wood = "the wood window takes 40 to 99 lb";
    // Zero, signs, a decimal, a space, the empty string, a word, hex and a 20-digit value above
    // any 64-bit integer are all refused with the same range message.
    for (const char* value : {"0", "-64", "+64", "64.0", "6 4", "", "sixty", "99999999999999999999", "0x40"})
        Expect({"lookup", "wood", "--bow-weight", value},
               "--bow-weight \"" + std::string(value) + "\": " + wood);
}
