// Where a data file is read from: the current folder if it holds it, then the archer's own folder,
// then the shipped folder, each file on its own; and the names the errors give.
#include "chart_fixture.h"
#include "selection/amo.h"
#include "selection/chartfile.h"
#include "datafiles/datafiles.h"
#include "selection/wood.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class NoDialogs : public MessageDialogs {
public:
    void MessageDlg(const std::string& text, DialogKind, int) override { Shown = text; }
    std::string Shown;
};

// A current folder holding "user" and "shipped" folders, set as the chart folders for the test.
class DataFolderTest : public ChartDirectoryTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories("user");
        std::filesystem::create_directories("shipped");
        here_ = std::filesystem::current_path();
        SetSearchFolders(Folders());
    }
    void TearDown() override { SetSearchFolders({}); }
    DataFolders Folders() const { return {(here_ / "user").string(), (here_ / "shipped").string()}; }
    std::string In(const std::string& folder, const std::string& name) const {
        return (here_ / folder / name).string();
    }

    std::filesystem::path here_;
};

} // namespace

TEST(UserDataFolderTest, XdgDataHomeWhenAbsoluteElseTheHomeFoldersDefault) {
    struct Case {
        const char* Xdg;
        const char* Home;
        std::string Expected;
    } cases[] = {
        {"/data", "/home/a", "/data/quillmar"},
        {nullptr, "/home/a", "/home/a/.local/share/quillmar"},
        {"", "/home/a", "/home/a/.local/share/quillmar"},
        {"data", "/home/a", "/home/a/.local/share/quillmar"}, // relative: ignored
        {"./data", "/home/a", "/home/a/.local/share/quillmar"},
        {"/data", nullptr, "/data/quillmar"},
        {nullptr, nullptr, ""},
        {"", "home", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataFolder(c.Xdg, c.Home), c.Expected)
            << (c.Xdg ? c.Xdg : "(unset)") << ", " << (c.Home ? c.Home : "(unset)");
}

TEST_F(DataFolderTest, TheShippedFolderIsShareQuillmarBesideBinElseTheProgramsOwn) {
    std::filesystem::create_directories("usr/bin");
    std::filesystem::create_directories("usr/share/quillmar");
    std::filesystem::create_directories("build");
    EXPECT_EQ(ShippedDataFolder(In("usr/bin", "quillmar")), In("usr/share", "quillmar"));
    EXPECT_EQ(ShippedDataFolder(In("build", "quillmar")), (here_ / "build").string());
    EXPECT_EQ(ShippedDataFolder(""), "");
}

TEST_F(DataFolderTest, EachFileFromTheFirstPlaceHoldingIt) {
    struct Case {
        bool Current, User, Shipped;
        std::string From; // "" for the bare name
    } cases[] = {
        {true, true, true, ""},  {false, true, true, "user"},  {false, false, true, "shipped"},
        {true, false, true, ""}, {false, true, false, "user"}, {false, false, false, ""},
    };
    for (const Case& c : cases) {
        for (const char* folder : {".", "user", "shipped"})
            std::filesystem::remove(std::filesystem::path(folder) / "QUILLMAR.HLP");
        if (c.Current)
            WriteFile("QUILLMAR.HLP", "here");
        if (c.User)
            WriteFile("user/QUILLMAR.HLP", "user");
        if (c.Shipped)
            WriteFile("shipped/QUILLMAR.HLP", "shipped");
        const std::string expected = c.From.empty() ? "QUILLMAR.HLP" : In(c.From, "QUILLMAR.HLP");
        EXPECT_EQ(FindDataFile("QUILLMAR.HLP", Folders()), expected)
            << "current " << c.Current << ", user " << c.User << ", shipped " << c.Shipped;
    }
    // A folder of the file's name in the current folder is no file: the user's is read.
    std::filesystem::create_directory("QUILLMAR.DA1");
    WriteFile("user/QUILLMAR.DA1", "");
    EXPECT_EQ(FindDataFile("QUILLMAR.DA1", Folders()), In("user", "QUILLMAR.DA1"));
    // With no folders set, only the current folder counts.
    EXPECT_EQ(FindDataFile("QUILLMAR.HLP", {}), "QUILLMAR.HLP");
    // The places a message names are the ones looked in, in that order.
    EXPECT_EQ(DataPlaces(Folders()),
              (std::vector<std::string>{here_.string(), Folders().User, Folders().Shipped}));
    EXPECT_EQ(DataPlaces({}), std::vector<std::string>{here_.string()});
}

TEST_F(DataFolderTest, OneEditedChartIsReadBesideTheShippedOthers) {
    WriteFile("shipped/QUILLMAR.DA1", WoodBytes("286", "shipped", "s"));
    WriteFile("shipped/QUILLMAR.DA3", AmoBytes("286", "400"));
    WriteFile("user/QUILLMAR.DA1", WoodBytes("286", "edited", "e"));
    NoDialogs dialogs;
    WoodChart wood;
    ASSERT_EQ(wood.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    EXPECT_EQ(wood.CurrentWoodRecord().Spine, "edited");
    std::string line;
    EXPECT_EQ(ScanAmo("286", [&line](const std::string& l) { line = l; }), ScanAnswer::Found);
    EXPECT_EQ(line, AmoLine("400"));

    // The current folder's chart comes first again; without any, the chart is missing by its name.
    WriteFile("QUILLMAR.DA1", WoodBytes("286", "here", "h"));
    ASSERT_EQ(wood.FindWoodShaft({}, dialogs).Kind, WoodAnswerKind::Found);
    EXPECT_EQ(wood.CurrentWoodRecord().Spine, "here");
    for (const char* folder : {".", "user", "shipped"})
        std::filesystem::remove(std::filesystem::path(folder) / "QUILLMAR.DA1");
    EXPECT_EQ(wood.FindWoodShaft({}, dialogs).Text, "File QUILLMAR.DA1 not Found!");
}

TEST_F(DataFolderTest, ErrorsNameAChartByItsBareNameWhereverItWasFound) {
    // Cut inside its first record.
    WriteFile("shipped/QUILLMAR.DA3", AmoBytes("286", "400").substr(0, 7));
    try {
        ScanAmo("286", [](const std::string&) {});
        FAIL() << "a cut chart was read";
    } catch (const InOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Erreur E/S 100 (QUILLMAR.DA3)");
    }
}
