/*
 * Tests the scenery sets: how a set of area switches becomes a stored value and is read back,
 * which names a set may take, how sets are kept in a [Sets] section of config.ini and renamed or
 * deleted there, how applying a set changes area flags and writes only the changed ones, and how
 * areas without a folder are reported. The ScenerySets fixture points a ManagerState at a
 * config.ini in a fresh temporary folder, so each test starts with no file until it writes one.
 * The second namespace block covers the form that names areas switched off, which areas a value
 * holds, and the built-in sets in both languages.
 */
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

// Looked up once by key; the dereference relies on each of these keys being in the area catalogue.
const std::size_t kBY = *AreaIndex("BY");
const std::size_t kSH = *AreaIndex("SH");
const std::size_t kVD1 = *AreaIndex("VD1");
const std::size_t kVDBremen = *AreaIndex("VDBremen");

// Every area starts false from value-initialisation, so only the listed indices end up on.
SetSwitches On(std::initializer_list<std::size_t> areas) {
    SetSwitches on{};
    for (const std::size_t area : areas) {
        on[area] = true;
    }
    return on;
}

// Each test gets its own temporary folder, so stored sets never carry over between tests.
class ScenerySets : public ::testing::Test {
  protected:
    // Only the path is set; the file does not exist until a test writes or stores something.
    ScenerySets() { state.settingsFile = folder.File("config.ini"); }
    // Gives "(none)" when the file can't be read, so a missing file shows up as a distinct value
    // in a failed comparison.
    std::string File() const { return ReadBytes(state.settingsFile).value_or("(none)"); }

    TempFolder folder;
    ManagerState state;
};

TEST(SetValue, NamesTheAreasSwitchedOnAndReadsBackWhatAHandWrote) {
    // The value lists the names of the areas that are on, joined by commas with no blanks; with
    // none on it is empty.
    EXPECT_EQ(SetValue(On({kBY, kSH, kVD1})), "BY,SH,VD1");
    EXPECT_EQ(SetValue(On({})), "");
    SetSwitches all{};
    all.fill(true);
    // With every area on, writing and reading back gives the same switches.
    EXPECT_EQ(SwitchesOf(SetValue(all)), all);
    // Pieces are trimmed and matched ignoring case, so "by" and " vdbremen " count, while "XX" and
    // the empty piece between the two commas are dropped.
    EXPECT_EQ(SwitchesOf(" by , sh,,XX, vdbremen "), On({kBY, kSH, kVDBremen}))
        << "any case, blanks, unknown and empty keys passed over";
    EXPECT_EQ(SwitchesOf(""), On({}));
}

// Only a flag of exactly 1 counts as on: BY=1 is on, SH=2 is off, matching what a save does with
// them.
TEST(CurrentSwitches, FollowWhatTheNextSaveDoes) {
    ManagerState state;
    state.AreaFlag[kBY] = 1;
    state.AreaFlag[kSH] = 2;  // shows as on, but a save switches it off
    EXPECT_EQ(CurrentSwitches(state), On({kBY}));
}

// One name to check and the problem CheckSetName must report for it.
struct NameCase {
    const char* name;
    SetNameProblem problem;
};

// Names are trimmed first, so "  Süden  " passes and "   " is Empty. '=', '[', ';' and a line
// break are refused, and so is any letter the file can't hold in one byte. Built-in names are
// refused in either language and any letter case. Stored names clash ignoring case and surrounding
// blanks.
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
    // At most 60 letters: 60 pass, 61 are TooLong.
    EXPECT_EQ(CheckSetName(std::string(60, 'x'), stored), SetNameProblem::None);
    EXPECT_EQ(CheckSetName(std::string(61, 'x'), stored), SetNameProblem::TooLong);
    // "ä" takes two bytes but counts as one letter, so 59 x plus "ä" is 60 letters and passes,
    // while 60 x plus "ä" is 61 and fails.
    EXPECT_EQ(CheckSetName(std::string(60, 'x') + "ä", stored), SetNameProblem::TooLong)
        << "letters are counted, not bytes";
    EXPECT_EQ(CheckSetName(std::string(59, 'x') + "ä", stored), SetNameProblem::None);
    // Renaming a set to its own name in other letters is no clash.
    EXPECT_EQ(CheckSetName("GLIDING", stored, "Gliding"), SetNameProblem::None);
    // The third argument excuses only the set being renamed; another stored name still clashes.
    EXPECT_EQ(CheckSetName("North only", stored, "Gliding"), SetNameProblem::Taken);
    // The second argument picks German; each message must exist and differ between the two
    // languages.
    for (const auto problem : {SetNameProblem::Empty, SetNameProblem::Taken}) {
        EXPECT_FALSE(SetNameProblemText(problem, false).empty());
        EXPECT_NE(SetNameProblemText(problem, true), SetNameProblemText(problem, false));
    }
}

// The existing [CONFIG] and [PATH] sections stay byte for byte; sets go into a [Sets] section
// after them. Names are stored trimmed, with "ü" written as a single byte, and an empty set is
// stored as a key with an empty value.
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
    // Sets come back in the order of their lines in the file.
    const auto sets = ReadScenerySets(state);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].name, "North only");
    EXPECT_EQ(sets[1].name, "Süden");
    EXPECT_EQ(sets[1].on, On({kBY, kVD1}));
    EXPECT_EQ(sets[2].on, On({}));

    // Stored again under its name in other letters: replaced in place.
    ASSERT_TRUE(StoreScenerySet(state, {"NORTH ONLY", On({kSH, kBY})}).ok());
    // The replaced entry keeps the first position and its new switches, and no fourth entry
    // appears.
    EXPECT_EQ(ReadScenerySets(state)[0].on, On({kSH, kBY}));
    EXPECT_EQ(ReadScenerySets(state).size(), 3u);
}

// Of two keys differing only in case, the first line wins: "A=BY" is read and "a=SH" is passed
// over, leaving A and B.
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
    // The old name is found ignoring case.
    ASSERT_TRUE(RenameScenerySet(state, "one", "Three").ok());
    auto sets = ReadScenerySets(state);
    ASSERT_EQ(sets.size(), 2u);
    // After the rename the set is read second, after "Two": unlike storing under an existing name,
    // a rename does not keep its place.
    EXPECT_EQ(sets[1].name, "Three");
    EXPECT_EQ(sets[1].on, On({kSH}));
    // A new name that differs from the old one only in letter case is allowed, as CheckSetName
    // allows it when given the old name.
    ASSERT_TRUE(RenameScenerySet(state, "two", "TWO").ok()) << "only its letters";
    EXPECT_EQ(ReadScenerySets(state)[1].name, "TWO");
    // Renaming a name that isn't stored fails.
    EXPECT_FALSE(RenameScenerySet(state, "gone", "Four").ok());

    ASSERT_TRUE(DeleteScenerySet(state, "three").ok());
    ASSERT_TRUE(DeleteScenerySet(state, "TWO").ok());
    EXPECT_TRUE(ReadScenerySets(state).empty());
    // Deleting every set leaves the empty section header in the file.
    EXPECT_EQ(File(), "[Sets]\r\n");
}

TEST_F(ScenerySets, ARefusedRenameKeepsTheOldSet) {
    ASSERT_TRUE(StoreScenerySet(state, {"One", On({kSH})}).ok());
    // The new name holds a letter that isn't in the code page; the refusal removes nothing, so the
    // set stays under its old name.
    EXPECT_FALSE(RenameScenerySet(state, "One", "Ωmega").ok());
    ASSERT_EQ(ReadScenerySets(state).size(), 1u);
    EXPECT_EQ(ReadScenerySets(state)[0].name, "One");
}

// The return value counts refused writes. BY is already 1, so it is not written; SH goes from 2 to
// 1 and is rewritten; VD1 goes from 0 to 1 and is added to the end of [CONFIG].
TEST_F(ScenerySets, ApplyingSetsEveryFlagAndWritesOnlyThoseThatChange) {
    WriteBytes(state.settingsFile, "[CONFIG]\r\nBY=1\r\nSH=2\r\n");
    state.AreaFlag[kBY] = 1;
    state.AreaFlag[kSH] = 2;
    EXPECT_EQ(ApplyScenerySet(state, On({kBY, kSH, kVD1})), 0u);
    EXPECT_EQ(CurrentSwitches(state), On({kBY, kSH, kVD1}));
    EXPECT_EQ(state.AreaFlag[kSH], 1);
    // Only the flags that change are written, as their clicks would.
    EXPECT_EQ(File(), "[CONFIG]\r\nBY=1\r\nSH=1\r\nVD1=1\r\n");

    // All three flags change from 1 to 0 and are written; the other areas were already 0, so none
    // of them appears in the file.
    EXPECT_EQ(ApplyScenerySet(state, On({})), 0u);
    EXPECT_EQ(CurrentSwitches(state), On({}));
    EXPECT_EQ(File(), "[CONFIG]\r\nBY=0\r\nSH=0\r\nVD1=0\r\n");
}

// A directory in place of the settings file makes every write fail: BY and SH change, so 2 writes
// are refused, yet memory holds the set's switches.
TEST_F(ScenerySets, ARefusedWriteLeavesTheFlagSwitchedInMemory) {
    std::filesystem::create_directory(state.settingsFile);
    EXPECT_EQ(ApplyScenerySet(state, On({kBY, kSH})), 2u);
    EXPECT_EQ(CurrentSwitches(state), On({kBY, kSH}));
}

// Only areas that are on in the set are named: VD1's folder was not found and VDBremen's was never
// set, while SH is off and is skipped although its folder is missing.
TEST(SetFolders, TheAreasSwitchedOnWithoutTheirFolderAreNamed) {
    SceneryOnDisk disk{};
    disk[kVD1].folderFound = false;
    disk[kVDBremen].folderSet = false;
    disk[kSH].folderFound = false;
    EXPECT_EQ(AreasWithoutFolder(On({kBY, kVD1, kVDBremen}), disk),
              (std::vector<std::size_t>{kVD1, kVDBremen}))
        << "Schleswig-Holstein is off in the set";
    // The names are joined by commas and the text says a save can't switch their files.
    EXPECT_EQ(MissingFoldersText("Everything", {kVD1, kVDBremen}, false),
              "Set \"Everything\" applied. The folder is missing or not set for: Valdora 1, "
              "Valdora Bremen. A save can't switch their files.");
    // With true the text is German, with German quotation marks around the set name.
    EXPECT_EQ(MissingFoldersText("Alles", {kVD1}, true),
              "Set „Alles“ angewendet. Der Ordner fehlt oder ist nicht eingestellt für: Valdora "
              "1. Deren Dateien kann Speichern nicht umschalten.");
    // With nine areas the text names six and sums up the remaining three as "and 3 more."
    std::vector<std::size_t> many;
    for (std::size_t area = 0; area < 9; ++area) {
        many.push_back(area);
    }
    EXPECT_NE(MissingFoldersText("x", many, false).find("Bremen, Hamburg and 3 more."),
              std::string::npos);
}

}  // namespace
}  // namespace quorvel::manager

namespace quorvel::manager {
namespace {

// The same as On, but keyed by area name; an unknown key would dereference an empty lookup.
SetSwitches Areas(std::initializer_list<const char*> keys) {
    SetSwitches areas{};
    for (const char* key : keys) {
        areas[*AreaIndex(key)] = true;
    }
    return areas;
}

// A stored value with the switches it must read as and the areas it must hold.
struct ValueCase {
    const char* what;
    const char* value;
    SetSwitches on;
    SetSwitches held;
};

// What a stored value means; the previous build wrote the plain form.
TEST(SetOf, AValueHoldsWhatItsFormSays) {
    // A plain list holds only the states unless it names an add-on, in which case it holds all 22.
    // Once any piece starts with '-', only the named areas are held, with '-' marking the ones
    // off. Unknown keys are dropped in either form, and a lone '-' turns the named form on without
    // switching anything off.
    const ValueCase cases[] = {
        {"the previous build's set of states: the add-ons are left alone", "SH,HH,HB,NI,MV",
         Areas({"SH", "HH", "HB", "NI", "MV"}), StatesOnly()},
        {"nothing on: every state off, the add-ons alone", "", {}, StatesOnly()},
        {"the previous build's set naming an add-on held all 22", "VD1,VD2,BY",
         Areas({"VD1", "VD2", "BY"}), EveryArea()},
        {"an area switched off by name: exactly what is named", "BY,-BW", Areas({"BY"}),
         Areas({"BY", "BW"})},
        {"letter case and blanks as anywhere", " -vd1 , sh", Areas({"SH"}), Areas({"VD1", "SH"})},
        {"unknown keys passed over, in either form", "-XX,BY,ZZ", Areas({"BY"}), Areas({"BY"})},
        {"a lone '-': the named areas alone, all on", "VD1,VD2,-", Areas({"VD1", "VD2"}),
         Areas({"VD1", "VD2"})},
    };
    // Each value is checked both for the switches it turns on and for the areas it holds.
    for (const ValueCase& c : cases) {
        const ScenerySet set = SetOf(c.value);
        EXPECT_EQ(set.on, c.on) << c.what;
        EXPECT_EQ(HeldBy(set), c.held) << c.what;
    }
}

// Switches and held areas to write, the value expected, and what must come back.
struct RoundCase {
    const char* what;
    SetSwitches on;
    SetSwitches held;
    const char* value;  // as written; nullptr: not checked, only read back
};

// SetValue picks the shortest form that reads back the same. With only the states held it writes
// the plain list and drops any add-on that is on. With every area held and an add-on on, the plain
// list already holds all 22. With every area held but no add-on on, it names every area, '-'
// marking the ones off. The add-ons alone take a trailing '-' when all are on, or a '-' before
// each when all are off.
TEST(SetValue, WritesWhatItHoldsAndReadsItBack) {
    SetSwitches allOn = EveryArea();
    const RoundCase cases[] = {
        {"the states alone: the plain form of the previous build", Areas({"SH", "HH"}),
         StatesOnly(), "HH,SH"},
        {"an add-on switched on beside a set of states is not held", Areas({"BY", "VD1"}),
         StatesOnly(), "BY"},
        {"all 22 with an add-on on: plain, as before", Areas({"BY", "VD1"}), EveryArea(), "BY,VD1"},
        {"all 22, every add-on off: each named", Areas({"BY"}), EveryArea(), nullptr},
        {"the add-ons alone, all on", AddonsOnly(), AddonsOnly(),
         "VD1,VD2,VD3,VD4,Havelflug,VDBremen,-"},
        {"the add-ons alone, all off",
         {},
         AddonsOnly(),
         "-VD1,-VD2,-VD3,-VD4,-Havelflug,-VDBremen"},
        {"everything on", allOn, EveryArea(), nullptr},
    };
    for (const RoundCase& c : cases) {
        const std::string value = SetValue(c.on, c.held);
        if (c.value != nullptr) {
            EXPECT_EQ(value, c.value) << c.what;
        }
        // Reading back keeps only the switches of held areas; switches outside what is held are
        // lost on purpose.
        SetSwitches heldOn{};
        for (std::size_t area = 0; area < kAreaCount; ++area) {
            heldOn[area] = c.on[area] && c.held[area];
        }
        const ScenerySet back = SetOf(value);
        EXPECT_EQ(back.on, heldOn) << c.what << ": " << value;
        EXPECT_EQ(HeldBy(back), c.held) << c.what << ": " << value;
    }
    // The named form lists every area in catalogue order, each off area with a leading '-'.
    EXPECT_EQ(SetValue(Areas({"BY"}), EveryArea()).rfind("-BW,BY,-BE,", 0), 0u)
        << "in catalogue order";
}

// "SH,HH" holds only the states: BY goes 1 to 0 and SH and HH go to 1, all written. VD1 and VD2
// are not held, so VD1 stays on and VD2 keeps its 2, and neither is written.
TEST_F(ScenerySets, ApplyingASetChangesOnlyTheAreasItHolds) {
    WriteBytes(state.settingsFile, "[CONFIG]\r\nBY=1\r\nVD1=1\r\nVD2=2\r\n");
    state.AreaFlag[kBY] = 1;
    state.AreaFlag[kVD1] = 1;
    state.AreaFlag[*AreaIndex("VD2")] = 2;
    const ScenerySet north = SetOf("SH,HH");
    EXPECT_EQ(ApplyScenerySet(state, north.on, HeldBy(north)), 0u);
    EXPECT_EQ(CurrentSwitches(state), On({kSH, *AreaIndex("HH"), kVD1}));
    EXPECT_EQ(state.AreaFlag[*AreaIndex("VD2")], 2) << "not held: not even made 0 or 1";
    EXPECT_EQ(File(), "[CONFIG]\r\nBY=0\r\nVD1=1\r\nVD2=2\r\nHH=1\r\nSH=1\r\n");
}

// One built-in set, its position in the list, its name in English and German, and its content.
struct BuiltInCase {
    std::size_t index;
    const char* english;
    const char* german;
    SetSwitches on;
    SetSwitches held;
};

// Six built-ins in a fixed order, the same in both languages: all on and all off for every area,
// then for the states only and for the add-ons only.
TEST(BuiltInSets, AllOnAndAllOffComeForEveryAreaAndForEachKindApart) {
    const BuiltInCase cases[] = {
        {0, "All on", "Alle ein", EveryArea(), EveryArea()},
        {1, "All off", "Alle aus", {}, EveryArea()},
        {2, "All states on", "Alle Bundesländer ein", StatesOnly(), StatesOnly()},
        {3, "All states off", "Alle Bundesländer aus", {}, StatesOnly()},
        {4, "All other add-ons on", "Alle anderen Addons ein", AddonsOnly(), AddonsOnly()},
        {5, "All other add-ons off", "Alle anderen Addons aus", {}, AddonsOnly()},
    };
    // Both language lists have the same length, so each index names the same set in either
    // language.
    ASSERT_EQ(BuiltInSets(false).size(), std::size(cases));
    for (const BuiltInCase& c : cases) {
        const ScenerySet english = BuiltInSets(false)[c.index];
        EXPECT_EQ(english.name, c.english);
        EXPECT_EQ(BuiltInSets(true)[c.index].name, c.german);
        EXPECT_EQ(english.on, c.on) << c.english;
        EXPECT_EQ(HeldBy(english), c.held) << c.english;
        // Even with no stored sets, a built-in's German name is refused as a set name.
        EXPECT_EQ(CheckSetName(c.german, {}), SetNameProblem::BuiltIn) << c.german;
    }
}

}  // namespace
}  // namespace quorvel::manager
