#include "manager/core/scenery_sets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

const std::size_t kBY = *AreaIndex("BY");
const std::size_t kSH = *AreaIndex("SH");
const std::size_t kVD1 = *AreaIndex("VD1");
const std::size_t kVDBremen = *AreaIndex("VDBremen");

SetSwitches On(std::initializer_list<std::size_t> areas) {
    SetSwitches on{};
    for (const std::size_t area : areas) {
        on[area] = true;
    }
    return on;
}

class ScenerySets : public ::testing::Test {
  protected:
    ScenerySets() { state.settingsFile = folder.File("config.ini"); }
    std::string File() const { return ReadBytes(state.settingsFile).value_or("(none)"); }

    TempFolder folder;
    ManagerState state;
};

TEST(SetValue, NamesTheAreasSwitchedOnAndReadsBackWhatAHandWrote) {
    EXPECT_EQ(SetValue(On({kBY, kSH, kVD1})), "BY,SH,VD1");
    EXPECT_EQ(SetValue(On({})), "");
    SetSwitches all{};
    all.fill(true);
    EXPECT_EQ(SwitchesOf(SetValue(all)), all);
    EXPECT_EQ(SwitchesOf(" by , sh,,XX, vdbremen "), On({kBY, kSH, kVDBremen}))
        << "any case, blanks, unknown and empty keys passed over";
    EXPECT_EQ(SwitchesOf(""), On({}));
}

TEST(CurrentSwitches, FollowWhatTheNextSaveDoes) {
    ManagerState state;
    state.AreaFlag[kBY] = 1;
    state.AreaFlag[kSH] = 2;  // shows as on, but a save switches it off
    EXPECT_EQ(CurrentSwitches(state), On({kBY}));
}

struct NameCase {
    const char* name;
    SetNameProblem problem;
};

TEST(SetName, RefusesWhatTheFileOrTheUserCouldMistake) {
    const std::vector<ScenerySet> stored = {{"North only", On({kSH})}, {"Gliding", On({kBY})}};
    const NameCase cases[] = {
        {"Bayern for the glider weekend", SetNameProblem::None},
        {"  Süden  ", SetNameProblem::None},
        {"", SetNameProblem::Empty},
        {"   ", SetNameProblem::Empty},
        {"a=b", SetNameProblem::BadCharacter},
        {"[PATH]", SetNameProblem::BadCharacter},
        {";comment", SetNameProblem::BadCharacter},
        {"two\nlines", SetNameProblem::BadCharacter},
        {"Ω", SetNameProblem::NotInCodePage},
        {"all ON", SetNameProblem::BuiltIn},
        {"Alle aus", SetNameProblem::BuiltIn},
        {"north ONLY", SetNameProblem::Taken},
        {" Gliding", SetNameProblem::Taken},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(CheckSetName(c.name, stored), c.problem) << c.name;
    }
    EXPECT_EQ(CheckSetName(std::string(60, 'x'), stored), SetNameProblem::None);
    EXPECT_EQ(CheckSetName(std::string(61, 'x'), stored), SetNameProblem::TooLong);
    EXPECT_EQ(CheckSetName(std::string(60, 'x') + "\xC3\xA4", stored), SetNameProblem::TooLong)
        << "letters are counted, not bytes";
    EXPECT_EQ(CheckSetName(std::string(59, 'x') + "\xC3\xA4", stored), SetNameProblem::None);
    // Renaming a set to its own name in other letters is no clash.
    EXPECT_EQ(CheckSetName("GLIDING", stored, "Gliding"), SetNameProblem::None);
    EXPECT_EQ(CheckSetName("North only", stored, "Gliding"), SetNameProblem::Taken);
    for (const auto problem : {SetNameProblem::Empty, SetNameProblem::Taken}) {
        EXPECT_FALSE(SetNameProblemText(problem, false).empty());
        EXPECT_NE(SetNameProblemText(problem, true), SetNameProblemText(problem, false));
    }
}

TEST_F(ScenerySets, AreStoredInASectionOfTheirOwnAndReadInTheFilesOrder) {
    WriteBytes(state.settingsFile, "[CONFIG]\r\nBY=1\r\n[PATH]\r\nVD1=C:\\VD1\\\r\n");
    ASSERT_TRUE(StoreScenerySet(state, {"North only", On({kSH})}).ok());
    ASSERT_TRUE(StoreScenerySet(state, {" Süden ", On({kBY, kVD1})}).ok());
    ASSERT_TRUE(StoreScenerySet(state, {"Nothing", On({})}).ok());
    // What an older build reads stays as it was: new entries in a new section.
    EXPECT_EQ(File(),
              "[CONFIG]\r\nBY=1\r\n[PATH]\r\nVD1=C:\\VD1\\\r\n"
              "[Sets]\r\nNorth only=SH\r\nS\xFC"
              "den=BY,VD1\r\nNothing=\r\n");
    const auto sets = ReadScenerySets(state);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].name, "North only");
    EXPECT_EQ(sets[1].name, "Süden");
    EXPECT_EQ(sets[1].on, On({kBY, kVD1}));
    EXPECT_EQ(sets[2].on, On({}));

    // Stored again under its name in other letters: replaced in place.
    ASSERT_TRUE(StoreScenerySet(state, {"NORTH ONLY", On({kSH, kBY})}).ok());
    EXPECT_EQ(ReadScenerySets(state)[0].on, On({kSH, kBY}));
    EXPECT_EQ(ReadScenerySets(state).size(), 3u);
}

TEST_F(ScenerySets, AHandWrittenDuplicateCountsOnceAsThePlatformReadsIt) {
    WriteBytes(state.settingsFile, "[Sets]\r\nA=BY\r\na=SH\r\nB=\r\n");
    const auto sets = ReadScenerySets(state);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].name, "A");
    EXPECT_EQ(sets[0].on, On({kBY}));
    EXPECT_EQ(sets[1].name, "B");
}

TEST_F(ScenerySets, AreRenamedAndDeleted) {
    ASSERT_TRUE(StoreScenerySet(state, {"One", On({kSH})}).ok());
    ASSERT_TRUE(StoreScenerySet(state, {"Two", On({kBY})}).ok());
    ASSERT_TRUE(RenameScenerySet(state, "one", "Three").ok());
    auto sets = ReadScenerySets(state);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].name, "Three");
    EXPECT_EQ(sets[1].on, On({kSH}));
    ASSERT_TRUE(RenameScenerySet(state, "two", "TWO").ok()) << "only its letters";
    EXPECT_EQ(ReadScenerySets(state)[1].name, "TWO");
    EXPECT_FALSE(RenameScenerySet(state, "gone", "Four").ok());

    ASSERT_TRUE(DeleteScenerySet(state, "three").ok());
    ASSERT_TRUE(DeleteScenerySet(state, "TWO").ok());
    EXPECT_TRUE(ReadScenerySets(state).empty());
    EXPECT_EQ(File(), "[Sets]\r\n");
}

TEST_F(ScenerySets, ARefusedRenameKeepsTheOldSet) {
    ASSERT_TRUE(StoreScenerySet(state, {"One", On({kSH})}).ok());
    EXPECT_FALSE(RenameScenerySet(state, "One", "Ωmega").ok());
    ASSERT_EQ(ReadScenerySets(state).size(), 1u);
    EXPECT_EQ(ReadScenerySets(state)[0].name, "One");
}

TEST_F(ScenerySets, ApplyingSetsEveryFlagAndWritesOnlyThoseThatChange) {
    WriteBytes(state.settingsFile, "[CONFIG]\r\nBY=1\r\nSH=2\r\n");
    state.AreaFlag[kBY] = 1;
    state.AreaFlag[kSH] = 2;
    EXPECT_EQ(ApplyScenerySet(state, On({kBY, kSH, kVD1})), 0u);
    EXPECT_EQ(CurrentSwitches(state), On({kBY, kSH, kVD1}));
    EXPECT_EQ(state.AreaFlag[kSH], 1);
    // Only the flags that change are written, as their clicks would.
    EXPECT_EQ(File(), "[CONFIG]\r\nBY=1\r\nSH=1\r\nVD1=1\r\n");

    EXPECT_EQ(ApplyScenerySet(state, On({})), 0u);
    EXPECT_EQ(CurrentSwitches(state), On({}));
    EXPECT_EQ(File(), "[CONFIG]\r\nBY=0\r\nSH=0\r\nVD1=0\r\n");
}

TEST_F(ScenerySets, ARefusedWriteLeavesTheFlagSwitchedInMemory) {
    std::filesystem::create_directory(state.settingsFile);
    EXPECT_EQ(ApplyScenerySet(state, On({kBY, kSH})), 2u);
    EXPECT_EQ(CurrentSwitches(state), On({kBY, kSH}));
}

TEST(SetFolders, TheAreasSwitchedOnWithoutTheirFolderAreNamed) {
    SceneryOnDisk disk{};
    disk[kVD1].folderFound = false;
    disk[kVDBremen].folderSet = false;
    disk[kSH].folderFound = false;
    EXPECT_EQ(AreasWithoutFolder(On({kBY, kVD1, kVDBremen}), disk),
              (std::vector<std::size_t>{kVD1, kVDBremen}))
        << "Schleswig-Holstein is off in the set";
    EXPECT_EQ(MissingFoldersText("Everything", {kVD1, kVDBremen}, false),
              "Set \"Everything\" applied. The folder is missing or not set for: Valdora 1, "
              "Valdora Bremen. A save can't switch their files.");
    EXPECT_EQ(MissingFoldersText("Alles", {kVD1}, true),
              "Set „Alles“ angewendet. Der Ordner fehlt oder ist nicht eingestellt für: Valdora "
              "1. Deren Dateien kann Speichern nicht umschalten.");
    std::vector<std::size_t> many;
    for (std::size_t area = 0; area < 9; ++area) {
        many.push_back(area);
    }
    EXPECT_NE(MissingFoldersText("x", many, false).find("Bremen, Hamburg and 3 more."),
              std::string::npos);
}

}  // namespace
}  // namespace quorvel::manager
