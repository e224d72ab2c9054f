/*
 * Tests for reading fixed-size chart records from files: the InOutError codes and message texts,
 * which paths count as a present chart, which code each kind of failed open gives, the scan that
 * hands every key match to a callback in file order, and how damaged records, cut records,
 * oversized files, sharing locks and length-prefixed text fields are treated. Each TEST_F runs in
 * the folder the ChartDirectoryTest fixture provides, so a bare name such as "chart" means a file
 * written there by WriteFile. CodeOf turns a thrown InOutError into its code, so the tests can
 * compare failures as numbers.
 */
#include "selection/amo.h"
#include "selection/chartfile.h"
#include "selection/easton.h"
#include "selection/wood.h"

#include "chart_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ChartFileTest = ChartDirectoryTest;

// Runs the action and returns the Code of any InOutError it throws, or 0 when it returns normally.
// Any other exception reaches the test unchanged, so 0 means the action succeeded and never stands
// for some other failure.
int CodeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const InOutError& e) {
        return e.Code();
    }
    return 0;
}

// Code 2 has its own text and any other code shows its number. A file name, when one is given, is
// appended in parentheses and is also returned by FileName.
TEST(InOutErrorTest, CarriesTheRunTimesFrenchTextsAndNamesItsFile) {
    EXPECT_STREQ(InOutError(2).what(), "Fichier introuvable");
    EXPECT_STREQ(InOutError(5).what(), "Erreur E/S 5");
    EXPECT_STREQ(InOutError(100).what(), "Erreur E/S 100");
    EXPECT_EQ(InOutError(100).Code(), 100);
    EXPECT_STREQ(InOutError(100, "QUILLMAR.DA3").what(), "Erreur E/S 100 (QUILLMAR.DA3)");
    EXPECT_EQ(InOutError(100, "QUILLMAR.DA3").FileName(), "QUILLMAR.DA3");
}

// A chart exists only as a regular file reached by its bare name. A directory, a file in a
// subfolder, the empty name and a FIFO are all refused, while a regular file counts even when it
// is empty.
TEST_F(ChartFileTest, OnlyARegularFileInTheCurrentDirectoryExists) {
    WriteFile("QUILLMAR.DA1", "");
    std::filesystem::create_directory("QUILLMAR.DA2");
    std::filesystem::create_directory("sub");
    WriteFile("sub/QUILLMAR.DA3", "");
    EXPECT_TRUE(ChartFileExists("QUILLMAR.DA1")); // even when empty
    EXPECT_FALSE(ChartFileExists("QUILLMAR.DA2"));
    EXPECT_FALSE(ChartFileExists("QUILLMAR.DA3"));
    EXPECT_FALSE(ChartFileExists(""));

    // The lookups open the chart and ask the same question of what they opened: a pipe is no
    // chart either, and opening it must not wait for a writer.
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    EXPECT_FALSE(ChartFileExists("pipe"));
    ChartFile file;
    // Each refused name gets the same answer from both lookups: OpenIfPresent returns false and
    // leaves the object closed, and ScanChartFile returns FileMissing instead of throwing. A
    // caller can therefore treat all of these names as an absent chart.
    for (const char* name :
         {"QUILLMAR.DA2", "QUILLMAR.DA3", "", "pipe", "sub/QUILLMAR.DA1", "QUILLMAR.DA1/x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(file.OpenIfPresent(name));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(ScanChartFile(name, WoodLayout, "286", [](const unsigned char*) {}), ScanAnswer::FileMissing);
    }
    // The object that was refused six times can still open a real chart, and the empty file reads
    // back as zero bytes.
    EXPECT_TRUE(file.OpenIfPresent("QUILLMAR.DA1"));
    EXPECT_TRUE(file.IsOpen() && file.ReadAll().empty());
}

// Open throws these codes: 2 for a missing file or a missing folder on the path, 5 for a
// directory, and 3 when a plain file stands where a folder is expected.
TEST_F(ChartFileTest, OpenFailuresCarryTheRunTimesNumbers) {
    ChartFile file;
    std::filesystem::create_directory("dir");
    EXPECT_EQ(CodeOf([&] { file.Open("missing"); }), 2);
    EXPECT_EQ(CodeOf([&] { file.Open("dir"); }), 5);
    EXPECT_EQ(CodeOf([&] { file.Open("missing/deeper"); }), 2);
    WriteFile("plain", "x");
    EXPECT_EQ(CodeOf([&] { file.Open("plain/deeper"); }), 3);
    // The error names the file it met, whichever step failed.
    try {
        file.Open("dir");
        ADD_FAILURE() << "a directory opened as a chart";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Erreur E/S 5 (dir)");
    }
    // A failed Open leaves the object closed.
    EXPECT_FALSE(file.IsOpen());
}

// Without read permission both Open and OpenIfPresent report 5. OpenIfPresent does not turn an
// existing but unreadable file into a missing chart.
TEST_F(ChartFileTest, AnUnreadableFileIsAccessDenied) {
    WriteFile("locked", std::string(20, '\0'));
    std::filesystem::permissions("locked", std::filesystem::perms::none);
    // Permission bits do not stop root, so the direct check only means something for other users.
    if (!RunningAsRoot()) {
        ChartFile file;
        EXPECT_EQ(CodeOf([&] { file.Open("locked"); }), 5);
        EXPECT_EQ(CodeOf([&] { file.OpenIfPresent("locked"); }), 5);
        return;
    }
    // Root reads any file: try the open as the unprivileged user "nobody" in a child process.
    std::filesystem::permissions(".",
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    // The child switches to the unprivileged ids and reports through its exit status: 99 if it
    // cannot switch, 98 if the two opens disagree, otherwise the code both opens gave.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        // Present but unreadable: an error either way, never a missing chart.
        ChartFile file;
        const int opened = CodeOf([&] { file.Open("locked"); });
        ::_exit(CodeOf([&] { file.OpenIfPresent("locked"); }) == opened ? opened : 98);
    }
    int status = 0;
    // The parent waits for this child only. An abnormal exit fails the test, and status 99 turns
    // the test into a skip instead of a failure.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99)
        GTEST_SKIP() << "cannot become the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 5);
}

TEST_F(ChartFileTest, AScanHandsOverEveryMatchInFileOrder) {
    // With 20000 records, every seventh one has key 286 and all the others have 2860. The key must
    // therefore match exactly and not as a prefix.
    constexpr int count = 20000;
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += AmoBytes(i % 7 == 0 ? "286" : "2860", std::to_string(i));
    WriteFile("chart", bytes);
    std::vector<int> handed;
    const auto receive = [&](const unsigned char* record) {
        // The second field starts at byte 6, after the length byte and five bytes of the key
        // field, and holds the record index written when the chart was built.
        handed.push_back(std::stoi(ReadShortString(record + 6, 7)));
    };
    EXPECT_EQ(ScanChartFile("chart", AmoLayout, "286", receive), ScanAnswer::Found);
    // (count + 6) / 7 is the number of multiples of 7 below count: 20006 / 7 = 2858, covering
    // indices 0 to 19999 = 7 × 2857.
    ASSERT_EQ(handed.size(), static_cast<std::size_t>((count + 6) / 7));
    for (std::size_t n = 0; n < handed.size(); ++n)
        ASSERT_EQ(handed[n], static_cast<int>(7 * n));
    // A shorter key that is a prefix of every stored key matches no record.
    EXPECT_EQ(ScanChartFile("chart", AmoLayout, "28", receive), ScanAnswer::NotFound);
}

// KeyEquals matches only when the field's length byte equals the key's size and that many bytes
// are equal. Padding behind the length is ignored, but NUL bytes inside the length are compared.
TEST(KeyEqualsTest, TheSameLengthAndTheSameBytes) {
    struct Case {
        const char* What;
        std::string Record;
        std::string Key;
        bool Matches;
    };
    const Case cases[] = {
        {.What = "equal", .Record = Field("286", 5), .Key = "286", .Matches = true},
        {.What = "longer field", .Record = Field("2860", 5), .Key = "286", .Matches = false},
        {.What = "shorter field", .Record = Field("28", 5), .Key = "286", .Matches = false},
        {.What = "bytes behind the length ignored", .Record = Field("28699", 5, 3), .Key = "286", .Matches = true},
        {.What = "case and spaces count", .Record = Field("28a ", 5), .Key = "28A", .Matches = false},
        {.What = "a key longer than the field never matches",
         .Record = Field("33100", 5, 6) + "0",
         .Key = "331000",
         .Matches = false},
        {.What = "empty key, empty field", .Record = Field("", 5), .Key = "", .Matches = true},
        {.What = "NUL bytes are key bytes", .Record = Field(std::string("28\0", 3), 5), .Key = "28", .Matches = false},
        {.What = "five characters, equal", .Record = Field("33100", 5), .Key = "33100", .Matches = true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyEquals(reinterpret_cast<const unsigned char*>(c.Record.data()), c.Key), c.Matches) << c.What;
}

// A damaged record, whichever of its fields claims too much, or a record cut short, ends the walk
// with the read error naming the file, after the sound records in front of it.
TEST(VisitRecordsTest, ADamagedOrCutRecordIsAReadErrorMetInItsTurn) {
    struct Case {
        const char* What;
        const RecordLayout& Layout;
        std::string Bad;
    };
    // Two sound records are placed in front of each bad one. visited must stop at exactly 2, so
    // each record is checked before it is handed over and a bad record is never skipped.
    const std::string woodSound = WoodBytes("286", "a", "b");
    const std::string amoSound = AmoBytes("286", "400");
    std::string eastonDamaged = EastonBytes("287", "x");
    eastonDamaged[EastonRecordSize - 8] = 8; // the last row's weight claims 8 of 7
    const Case cases[] = {
        {"wood key of 6", WoodLayout, Field("28611", 5, 6) + Field("", 7) + Field("", 5)},
        {"wood shaft of 255", WoodLayout, Field("286", 5) + Field("", 7) + Field("", 5, 255)},
        {"wood cut", WoodLayout, woodSound.substr(0, 19)},
        {"easton last weight of 8", EastonLayout, eastonDamaged},
        {"easton cut", EastonLayout, EastonBytes("287", "x").substr(0, 1)},
        {"amo weight of 8", AmoLayout, Field("286", 5) + Field("1234567", 7, 8)},
        {"amo all 0xFF", AmoLayout, std::string(AmoRecordSize, '\xFF')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The sound record is chosen by comparing layout addresses, because each layout is a
        // separate object.
        const std::string sound = &c.Layout == &WoodLayout     ? woodSound
                                  : &c.Layout == &EastonLayout ? EastonBytes("287", "s")
                                                               : amoSound;
        // A cut record can only be the last; a damaged one has a sound record behind it.
        const bool cut = c.Bad.size() < c.Layout.RecordSize();
        // A damaged record gets one more sound record behind it, so the error has to come from the
        // damaged record itself and not from reaching the end of the data.
        const std::string chart = sound + sound + c.Bad + (cut ? "" : sound);
        int visited = 0;
        try {
            VisitRecords({reinterpret_cast<const unsigned char*>(chart.data()), chart.size()}, c.Layout, "CHART",
                         [&](const unsigned char* record) {
                             // Every record handed to the callback must already pass
                             // IsSoundRecord.
                             EXPECT_TRUE(IsSoundRecord(record, c.Layout));
                             ++visited;
                             return true;
                         });
            ADD_FAILURE() << "read without error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), "Erreur E/S 100 (CHART)");
        }
        EXPECT_EQ(visited, 2);
    }
}

// Any message box during a lookup fails the test, so damage must surface as an InOutError and not
// as a dialog.
class NoDialogs : public MessageDialogs {
public:
    void MessageDlg(const std::string& text, DialogKind, int) override { ADD_FAILURE() << "a box: " << text; }
};

// Each chart's own lookup, as its window runs it, meets a chart of 0xFF bytes (every length byte
// above its capacity) and a sparse file one byte larger than the bound as the read error naming
// the chart, the large one refused unread.
TEST_F(ChartFileTest, EveryChartReportsAFileOfFFBytesOrOverTheBoundAsDamaged) {
    NoDialogs dialogs;
    WoodChart wood;
    struct Chart {
        const char* Name;
        std::function<void()> Lookup;
    };
    // There is one lookup per chart, each through its own entry point. The callbacks of the Easton
    // and Amo scans must never run on a damaged file.
    const Chart charts[] = {
        {WoodChartFileName, [&] { wood.FindWoodShaft({}, dialogs); }},
        {EastonChartFileName, [] { ScanChart("287", [](const ChartRecord&) { ADD_FAILURE(); }); }},
        {AmoChartFileName, [] { ScanAmo("286", [](const std::string&) { ADD_FAILURE(); }); }},
    };
    for (const auto& chart : charts)
        for (bool oversized : {false, true}) {
            SCOPED_TRACE(std::string(chart.Name) + (oversized ? ", oversized" : ", 0xFF bytes"));
            // The 0xFF content is EastonRecordSize × WoodRecordSize bytes long, a whole number of
            // both Easton and Wood records.
            WriteFile(chart.Name, oversized ? "" : std::string(EastonRecordSize * WoodRecordSize, '\xFF'));
            // resize_file stretches the empty file to ChartSizeLimit + 1 bytes without writing
            // them. One byte over the limit must be enough for the file to be refused.
            if (oversized)
                std::filesystem::resize_file(chart.Name, ChartSizeLimit + 1);
            try {
                chart.Lookup();
                ADD_FAILURE() << "read without error";
            } catch (const InOutError& e) {
                EXPECT_EQ(e.what(), "Erreur E/S 100 (" + std::string(chart.Name) + ")");
            }
            // The file is removed after each case, so the next case starts with no chart present.
            std::filesystem::remove(chart.Name);
        }

    // The largest whole chart within the bound is read to its end.
    WriteFile(AmoChartFileName, "");
    // ChartSizeLimit / AmoRecordSize × AmoRecordSize rounds the limit down to whole Amo records.
    // Every zero-filled record has an empty key, so the scan reads to the end and answers
    // NotFound.
    std::filesystem::resize_file(AmoChartFileName, ChartSizeLimit / AmoRecordSize * AmoRecordSize);
    EXPECT_EQ(ScanAmo("286", [](const std::string&) {}), ScanAnswer::NotFound);
}

// While another descriptor holds an exclusive flock, the DenyWrite open fails with 32. While the
// chart is open with DenyWrite, it acts like a held shared flock: other shared locks are granted
// and exclusive ones are refused.
TEST_F(ChartFileTest, AWriteLockHolderRefusesTheSharedOpenAndTheOpenRefusesWriters) {
    WriteFile("chart", std::string(20, '\0'));
    const int writer = ::open("chart", O_RDWR);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    ChartFile file;
    EXPECT_EQ(CodeOf([&] { file.Open("chart", ChartFile::Sharing::DenyWrite); }), 32);
    EXPECT_NO_THROW(file.Open("chart")); // a plain reader ignores the lock
    ::flock(writer, LOCK_UN);

    file.Open("chart", ChartFile::Sharing::DenyWrite);
    EXPECT_NE(::flock(writer, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(::flock(writer, LOCK_SH | LOCK_NB), 0); // other readers are welcome
    // Close gives up that hold. Once the writer also drops its own shared lock, the exclusive lock
    // is granted again.
    file.Close();
    ::flock(writer, LOCK_UN);
    EXPECT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    ::close(writer);
}

TEST(ShortStringTest, AShownTextEndsAtItsFirstNulByte) {
    // The length byte is 9 but the capacity is 7. ReadShortString clips to the 7 stored bytes and
    // keeps the NULs, while ShownText also stops at the first NUL.
    const std::string padded = Field("2214", 7, 9);
    EXPECT_EQ(ReadShortString(reinterpret_cast<const unsigned char*>(padded.data()), 7),
              std::string("2214\0\0\0", 7));
    EXPECT_EQ(ShownText(reinterpret_cast<const unsigned char*>(padded.data()), 7), "2214");
    const std::string inside = Field(std::string("a\0b", 3), 7);
    EXPECT_EQ(ShownText(reinterpret_cast<const unsigned char*>(inside.data()), 7), "a");
}

// What the chart tool reads of a damaged field, which it reports.
TEST(ShortStringTest, ADamagedLengthByteIsCutAtTheCapacity) {
    // A length byte of 200 for a capacity of 5 yields the five stored bytes. The next field still
    // starts at byte 6, one length byte plus the capacity.
    const std::string record = Field("ABCDE", 5, 200) + Field("next", 7);
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
    EXPECT_EQ(ReadShortString(bytes, 5), "ABCDE");
    EXPECT_EQ(ReadShortString(bytes + 6, 7), "next");
    // Bytes behind the length are ignored, whatever they hold.
    const std::string junk = Field("28699", 5, 3);
    EXPECT_EQ(ReadShortString(reinterpret_cast<const unsigned char*>(junk.data()), 5), "286");
}

// EncodeRecord writes each text as a length byte followed by its bytes. It zero-fills the rest of
// each capacity and any field not given, replacing all of the 0xAA fill. The wood record is 20
// bytes: 1+5, 1+7 and 1+5.
TEST(ShortStringTest, EncodingWritesLengthBytesAndZerosAndRefusesTooLongTexts) {
    unsigned char record[20];
    std::fill(std::begin(record), std::end(record), 0xAA);
    EncodeRecord(record, WoodLayout, {"286", "55-60#"});
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), 20), WoodBytes("286", "55-60#", ""));
    EXPECT_EQ(DecodeRecord(record, WoodLayout), (std::vector<std::string>{"286", "55-60#", ""}));
    // Eight characters exceed the second field's capacity of 7, so encoding throws instead of
    // truncating the text.
    EXPECT_THROW(EncodeRecord(record, WoodLayout, {"286", "12345678"}), std::length_error);
    EXPECT_EQ(WoodLayout.RecordSize(), WoodRecordSize);
    EXPECT_EQ(EastonLayout.RecordSize(), EastonRecordSize);
    EXPECT_EQ(AmoLayout.RecordSize(), AmoRecordSize);
}

} // namespace
