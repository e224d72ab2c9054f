#include "selection/chartfile.h"

#include "chart_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ChartFileTest = ChartDirectoryTest;

int CodeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const InOutError& e) {
        return e.Code();
    }
    return 0;
}

TEST(InOutErrorTest, CarriesTheRunTimesFrenchTextsAndNamesItsFile) {
    EXPECT_STREQ(InOutError(2).what(), "Fichier introuvable");
    EXPECT_STREQ(InOutError(5).what(), "Erreur E/S 5");
    EXPECT_STREQ(InOutError(100).what(), "Erreur E/S 100");
    EXPECT_EQ(InOutError(100).Code(), 100);
    EXPECT_STREQ(InOutError(100, "QUILLMAR.DA3").what(), "Erreur E/S 100 (QUILLMAR.DA3)");
    EXPECT_EQ(InOutError(100, "QUILLMAR.DA3").FileName(), "QUILLMAR.DA3");
}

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
    RecordFile file;
    for (const char* name :
         {"QUILLMAR.DA2", "QUILLMAR.DA3", "", "pipe", "sub/QUILLMAR.DA1", "QUILLMAR.DA1/x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(file.OpenIfPresent(name, 20));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(ScanRecords(file, name, 20, "286", [](const unsigned char*) {}), ScanAnswer::FileMissing);
    }
    EXPECT_TRUE(file.OpenIfPresent("QUILLMAR.DA1", 20));
    EXPECT_TRUE(file.IsOpen() && file.Eof());
}

TEST_F(ChartFileTest, OpenFailuresCarryTheRunTimesNumbers) {
    RecordFile file;
    std::filesystem::create_directory("dir");
    EXPECT_EQ(CodeOf([&] { file.Open("missing", 20); }), 2);
    EXPECT_EQ(CodeOf([&] { file.Open("dir", 20); }), 5);
    EXPECT_EQ(CodeOf([&] { file.Open("missing/deeper", 20); }), 2);
    WriteFile("plain", "x");
    EXPECT_EQ(CodeOf([&] { file.Open("plain/deeper", 20); }), 3);
    // The error names the file it met, whichever step failed.
    try {
        file.Open("dir", 20);
        ADD_FAILURE() << "a directory opened as a chart";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Erreur E/S 5 (dir)");
    }
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(ChartFileTest, AnUnreadableFileIsAccessDenied) {
    WriteFile("locked", std::string(20, '\0'));
    std::filesystem::permissions("locked", std::filesystem::perms::none);
    if (!RunningAsRoot()) {
        RecordFile file;
        EXPECT_EQ(CodeOf([&] { file.Open("locked", 20); }), 5);
        EXPECT_EQ(CodeOf([&] { file.OpenIfPresent("locked", 20); }), 5);
        return;
    }
    // Root reads any file: try the open as the unprivileged user "nobody" in a child process.
    std::filesystem::permissions(".",
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        // Present but unreadable: an error either way, never a missing chart.
        RecordFile file;
        const int opened = CodeOf([&] { file.Open("locked", 20); });
        ::_exit(CodeOf([&] { file.OpenIfPresent("locked", 20); }) == opened ? opened : 98);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99)
        GTEST_SKIP() << "cannot become the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 5);
}

TEST_F(ChartFileTest, ReadsEveryRecordAcrossBufferRefills) {
    // 7 bytes a record never lines up with the buffer, so records straddle its refills.
    constexpr int count = 30000;
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += Field(std::to_string(i), 6);
    WriteFile("big", bytes);
    RecordFile file;
    file.Open("big", 7);
    EXPECT_EQ(file.Size(), bytes.size());
    int read = 0;
    while (!file.Eof()) {
        ASSERT_EQ(ReadShortString(file.Read(), 6), std::to_string(read));
        ++read;
    }
    EXPECT_EQ(read, count);
    file.Rewind();
    EXPECT_EQ(file.Position(), 0u);
    EXPECT_EQ(ReadShortString(file.Read(), 6), "0");
}

TEST_F(ChartFileTest, AScanHandsOverEveryMatchAcrossBufferRefills) {
    // 14-byte records straddle the buffer's refills; every seventh one matches, some at the seams.
    constexpr int count = 20000;
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += Field(i % 7 == 0 ? "286" : "2860", 5) + Field(std::to_string(i), 7);
    WriteFile("chart", bytes);
    RecordFile file;
    std::vector<int> handed;
    const auto receive = [&](const unsigned char* record) {
        handed.push_back(std::stoi(ReadShortString(record + 6, 7)));
    };
    EXPECT_EQ(ScanRecords(file, "chart", 14, "286", receive), ScanAnswer::Found);
    ASSERT_EQ(handed.size(), static_cast<std::size_t>((count + 6) / 7));
    for (std::size_t n = 0; n < handed.size(); ++n)
        ASSERT_EQ(handed[n], static_cast<int>(7 * n));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ScanRecords(file, "chart", 14, "28", receive), ScanAnswer::NotFound);
}

TEST(KeyMatcherTest, ComparesTheKeyFieldAsItWouldBeRead) {
    struct Case {
        const char* What;
        std::string Record;
        std::string Key;
        bool Matches;
    };
    const Case cases[] = {
        {.What = "equal", .Record = Field("286", 5) + "tail", .Key = "286", .Matches = true},
        {.What = "longer field", .Record = Field("2860", 5) + "tail", .Key = "286", .Matches = false},
        {.What = "shorter field", .Record = Field("28", 5) + "tail", .Key = "286", .Matches = false},
        {.What = "bytes behind the length ignored",
         .Record = Field("28699", 5, 3) + "tail",
         .Key = "286",
         .Matches = true},
        {.What = "case and spaces count",
         .Record = Field("28a ", 5) + "tail",
         .Key = "28A",
         .Matches = false},
        {.What = "a damaged length is cut at five",
         .Record = Field("33100", 5, 200) + "tail",
         .Key = "33100",
         .Matches = true},
        {.What = "a key longer than the field never matches",
         .Record = Field("33100", 5, 6) + "tail",
         .Key = "331000",
         .Matches = false},
        {.What = "empty key, empty field", .Record = Field("", 5) + "tail", .Key = "", .Matches = true},
        {.What = "NUL bytes are key bytes",
         .Record = Field(std::string("28\0", 3), 5) + "tail",
         .Key = "28",
         .Matches = false},
        // A scan first compares four bytes ending at the key's last character; these records pass
        // that window and differ only in front of it.
        {.What = "four characters, length five",
         .Record = Field("28601", 5) + "tail",
         .Key = "2860",
         .Matches = false},
        {.What = "four characters, another first byte",
         .Record = Field("A860", 5) + "tail",
         .Key = "2860",
         .Matches = false},
        {.What = "five characters, length four",
         .Record = Field("33100", 5, 4) + "tail",
         .Key = "33100",
         .Matches = false},
        {.What = "five characters, another first byte",
         .Record = Field("43100", 5) + "tail",
         .Key = "33100",
         .Matches = false},
        {.What = "five characters, equal",
         .Record = Field("33100", 5) + "tail",
         .Key = "33100",
         .Matches = true},
    };
    constexpr std::size_t recordSize = 14;
    const std::string filler = Field("zzzzz", 5) + std::string(recordSize - 6, 'z');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const KeyMatcher matcher(c.Key);
        EXPECT_EQ(matcher.Matches(reinterpret_cast<const unsigned char*>(c.Record.data())), c.Matches);
        // The same record in a chart of 21, among fillers: scans take eight records, then four,
        // then one at a time, so the record is met in each.
        const std::string record = c.Record + std::string(recordSize - c.Record.size(), '\0');
        const std::vector<std::size_t> places = {0, 5, 7, 8, 13, 17, 20};
        std::string chart;
        for (std::size_t i = 0; i < 21; ++i)
            chart += std::find(places.begin(), places.end(), i) != places.end() ? record : filler;
        const auto* bytes = reinterpret_cast<const unsigned char*>(chart.data());
        std::vector<std::size_t> handed;
        ScanRecordBytes({bytes, chart.size()}, recordSize, matcher, [&](const unsigned char* r) {
            handed.push_back(static_cast<std::size_t>(r - bytes) / recordSize);
        });
        EXPECT_EQ(handed, c.Matches ? places : std::vector<std::size_t>{});
        EXPECT_EQ(FindRecord({bytes, chart.size()}, recordSize, matcher), c.Matches ? bytes : nullptr);
    }
}

TEST_F(ChartFileTest, APartialLastRecordFailsOnItsReadAfterTheWholeOnes) {
    WriteFile("short", Field("a", 6) + Field("b", 6) + "\x01z");
    RecordFile file;
    file.Open("short", 7);
    EXPECT_EQ(ReadShortString(file.Read(), 6), "a");
    EXPECT_EQ(ReadShortString(file.Read(), 6), "b");
    ASSERT_FALSE(file.Eof());
    EXPECT_EQ(CodeOf([&] { file.Read(); }), 100);
}

TEST_F(ChartFileTest, AWriteLockHolderRefusesTheSharedOpenAndTheOpenRefusesWriters) {
    WriteFile("chart", std::string(20, '\0'));
    const int writer = ::open("chart", O_RDWR);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    RecordFile file;
    EXPECT_EQ(CodeOf([&] { file.Open("chart", 20, RecordFile::Sharing::DenyWrite); }), 32);
    EXPECT_NO_THROW(file.Open("chart", 20)); // a plain reader ignores the lock
    ::flock(writer, LOCK_UN);

    file.Open("chart", 20, RecordFile::Sharing::DenyWrite);
    EXPECT_NE(::flock(writer, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(::flock(writer, LOCK_SH | LOCK_NB), 0); // other readers are welcome
    file.Close();
    ::flock(writer, LOCK_UN);
    EXPECT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    ::close(writer);
}

TEST(ShortStringTest, AShownTextEndsAtItsFirstNulByte) {
    const std::string padded = Field("2214", 7, 9);
    EXPECT_EQ(ReadShortString(reinterpret_cast<const unsigned char*>(padded.data()), 7),
              std::string("2214\0\0\0", 7));
    EXPECT_EQ(ShownText(reinterpret_cast<const unsigned char*>(padded.data()), 7), "2214");
    const std::string inside = Field(std::string("a\0b", 3), 7);
    EXPECT_EQ(ShownText(reinterpret_cast<const unsigned char*>(inside.data()), 7), "a");
}

TEST(ShortStringTest, ADamagedLengthByteIsCutAtTheCapacity) {
    const std::string record = Field("ABCDE", 5, 200) + Field("next", 7);
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
    EXPECT_EQ(ReadShortString(bytes, 5), "ABCDE");
    EXPECT_EQ(ReadShortString(bytes + 6, 7), "next");
    // Bytes behind the length are ignored, whatever they hold.
    const std::string junk = Field("28699", 5, 3);
    EXPECT_EQ(ReadShortString(reinterpret_cast<const unsigned char*>(junk.data()), 5), "286");
}

TEST(ShortStringTest, EncodingWritesLengthBytesAndZerosAndRefusesTooLongTexts) {
    unsigned char record[20];
    std::fill(std::begin(record), std::end(record), 0xAA);
    EncodeRecord(record, WoodLayout, {"286", "55-60#"});
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), 20), WoodBytes("286", "55-60#", ""));
    EXPECT_EQ(DecodeRecord(record, WoodLayout), (std::vector<std::string>{"286", "55-60#", ""}));
    EXPECT_THROW(EncodeRecord(record, WoodLayout, {"286", "12345678"}), std::length_error);
    EXPECT_EQ(WoodLayout.RecordSize(), WoodRecordSize);
    EXPECT_EQ(EastonLayout.RecordSize(), EastonRecordSize);
    EXPECT_EQ(AmoLayout.RecordSize(), AmoRecordSize);
}

} // namespace
