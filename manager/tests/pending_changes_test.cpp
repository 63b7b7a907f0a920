/*
 * Tests how the manager lists what a save would switch and what a save did switch. PendingChanges
 * compares the saved flags with the flags in ManagerState and counts, from SceneryOnDisk, the
 * files a save would rename for each area that differs. PendingText and ChangesText render that
 * list in German or English, optionally naming only some of the areas. SavedChanges counts the
 * renamed files per area from a SwitchReport, and SavedText renders that count. Every case starts
 * from a fresh Fixture whose files already match its saved flags, so only what the case changes
 * shows up.
 */
#include "manager/core/pending_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::manager {
namespace {

// Only keys that AreaIndex knows may be passed, since its result is dereferenced without a check.
std::size_t Row(const char* key) {
    return *AreaIndex(key);
}

// Every area's files lie in the form its saved flag wants: the states'
// three, Valdora 1's 417, the other add-ons' folders not set.
struct Fixture {
    // Builds a baseline in which no area differs between its saved flag, its current flag and its
    // files.
    Fixture() {
        saved[Row("BY")] = 1;
        saved[Row("BE")] = 1;
        saved[Row("SH")] = 2;  // hand-edited: off
        // Each state gets 3 files on the side its saved flag asks for. SH's flag of 2 is not on,
        // so its files go to the inactive side.
        for (std::size_t area = 0; area < kStateCount; ++area) {
            (IsOn(saved[area]) ? disk[area].active : disk[area].inactive) = 3;
        }
        // VD1's saved flag is left at 0, so its 417 files lie inactive.
        disk[Row("VD1")].inactive = 417;
        for (const char* key : {"VD2", "VD3", "VD4", "Havelflug", "VDBremen"}) {
            disk[Row(key)].folderSet = false;
        }
        // The current flags start equal to the saved ones, so nothing is pending until a case sets
        // a flag.
        state.AreaFlag = saved;
    }

    // Value-initialised, so every area not set above has the saved flag 0.
    AreaFlags saved{};
    SceneryOnDisk disk{};
    ManagerState state;
};

struct PendingCase {
    const char* what;
    std::vector<std::pair<const char*, std::int16_t>> flags;  // set after the save
    std::vector<AreaChange> expected;
};

// The count is the number of files on the side the save renames away. Switching BY off takes its 3
// active files, and switching VD1 on takes its 417 inactive ones. VD2, whose folder is not set, is
// still listed, with 0 files.
TEST(PendingChanges, NameTheAreasSwitchedSinceTheSaveWithTheFilesASaveRenames) {
    const PendingCase cases[] = {
        {"nothing clicked", {}, {}},
        {"the report's case",
         {{"BY", 0}, {"VD1", 1}},
         {{Row("BY"), false, 3}, {Row("VD1"), true, 417}}},
        {"switched and switched back is no change", {{"BE", 0}, {"BE", 1}}, {}},
        {"2 and 0 are both off", {{"SH", 0}}, {}},
        {"from 2 to 1 is on", {{"SH", 1}}, {{Row("SH"), true, 3}}},
        {"a folder not set: nothing to rename", {{"VD2", 1}}, {{Row("VD2"), true, 0}}},
    };
    for (const PendingCase& c : cases) {
        // A fresh fixture per case keeps one case's flags from reaching the next.
        Fixture f;
        for (const auto& [key, flag] : c.flags) {
            f.state.AreaFlag[Row(key)] = flag;
        }
        EXPECT_EQ(PendingChanges(f.saved, f.state, f.disk), c.expected) << c.what;
    }
}

// An area whose files disagree with its flag stays silent while nothing is clicked. Once any area
// is switched, it is listed after BY with its 3 files going off.
TEST(PendingChanges, OnceAnAreaIsSwitchedTheOthersTheSaveRenamesAreNamedToo) {
    Fixture f;
    // Hessen's files lie switched on while its flag says off.
    f.disk[Row("HE")].active = 3;
    f.disk[Row("HE")].inactive = 0;
    EXPECT_TRUE(PendingChanges(f.saved, f.state, f.disk).empty()) << "no click, no line";
    f.state.AreaFlag[Row("BY")] = 0;
    EXPECT_EQ(PendingChanges(f.saved, f.state, f.disk),
              (std::vector<AreaChange>{{Row("BY"), false, 3}, {Row("HE"), false, 3}}));
}

// One of BY's files lies under both names, so only 2 of its 3 are counted. VD1's folder is not
// found, so its recorded 417 count as 0.
TEST(PendingChanges, FilesUnderBothNamesAreNotCountedAndAMissingFolderHasNone) {
    Fixture f;
    f.disk[Row("BY")].bothNames = {0};
    f.disk[Row("VD1")].folderFound = false;
    f.state.AreaFlag[Row("BY")] = 0;
    f.state.AreaFlag[Row("VD1")] = 1;
    EXPECT_EQ(PendingChanges(f.saved, f.state, f.disk),
              (std::vector<AreaChange>{{Row("BY"), false, 2}, {Row("VD1"), true, 0}}));
}

// The third argument caps how many areas are named. With 1, one area is named and the rest are
// summed up as "and 1 more area". With 0, only the total is given. A cap of 2 on two changes reads
// the same as no cap.
TEST(PendingText, SaysWhatTheSaveWillDoInBothLanguages) {
    const std::vector<AreaChange> changes{{Row("BY"), false, 3}, {Row("VD1"), true, 417}};
    EXPECT_EQ(PendingText(changes, true),
              "Beim Speichern: Bayern aus (3 Dateien), Valdora 1 an (417 Dateien)");
    EXPECT_EQ(PendingText(changes, false),
              "On Save: Bayern off (3 files), Valdora 1 on (417 files)");
    EXPECT_EQ(PendingText(changes, true, 1),
              "Beim Speichern: Bayern aus (3 Dateien) und 1 weiterer Bereich");
    EXPECT_EQ(PendingText(changes, false, 0), "On Save: 2 areas");
    EXPECT_EQ(PendingText(changes, false, 1), "On Save: Bayern off (3 files) and 1 more area");
    EXPECT_EQ(PendingText(changes, false, 2), PendingText(changes, false));
    EXPECT_EQ(ChangesText({{Row("TH"), true, 1}}, true), "Thüringen an (1 Datei)");
    EXPECT_EQ(ChangesText({{Row("TH"), true, 1}}, false), "Thüringen on (1 file)");
}

// Only entries marked kRenamed count. BY has 2 of its 3 files, one being InUse. BE, whose only
// file is SourceMissing, does not appear. VD1's files went from .zq to a .bgl name in either
// letter case, and they count as on.
TEST(SavedChanges, CountTheFilesRenamedByAreaAndWay) {
    using E = RenameError;
    const std::size_t by = Row("BY");
    const std::size_t vd1 = Row("VD1");
    SwitchReport report;
    report.files = {
        {by, "/s//Bayern_01.bgl", "/s//Bayern_01.zq", kRenamed},
        {by, "/s//Bayern_02.bgl", "/s//Bayern_02.zq", E::InUse},
        {by, "/s//Bayern_effects.bgl", "/s//Bayern_effects.zq", kRenamed},
        {Row("BE"), "/s//Berlin_01.bgl", "/s//Berlin_01.zq", E::SourceMissing},
        {vd1, "/v/vfr-0001.zq", "/v/vfr-0001.bgl", kRenamed},
        {vd1, "/v/_hohe8ex.zq", "/v/_hohe8ex.Bgl", kRenamed},
    };
    const auto saved = SavedChanges(report);
    EXPECT_EQ(saved, (std::vector<AreaChange>{{by, false, 2}, {vd1, true, 2}}));
    EXPECT_EQ(SavedText(saved, true),
              "Gespeichert: Bayern aus (2 Dateien), Valdora 1 an (2 Dateien)");
    EXPECT_EQ(SavedText({}, false), "Saved: no file renamed");
}

}  // namespace
}  // namespace quorvel::manager
