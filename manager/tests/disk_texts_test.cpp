/*
 * Tests the texts the manager shows about switching and about files on disk, each in English and
 * German. SaveStatusText sums up a SwitchReport in one line, SwitchListText lists its files
 * grouped by outcome, and DiskMarkText describes one area's AreaOnDisk against its flag. Reports
 * are built by hand from outcomes, so no files are touched.
 */
#include "manager/core/disk_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::manager {
namespace {

const std::size_t kBY = *AreaIndex("BY");

// Builds one Bavarian entry per outcome, renaming fN.bgl to fN.zq under /p/ with the doubled
// separator the renames use, so the texts must show it with one.
SwitchReport ReportOf(const std::vector<SwitchOutcome>& outcomes) {
    SwitchReport report;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const std::string n = std::to_string(i);
        report.files.push_back({kBY, "/p//f" + n + ".bgl", "/p//f" + n + ".zq", outcomes[i]});
    }
    return report;
}

using E = RenameError;
constexpr SwitchOutcome kR = kRenamed;

struct StatusCase {
    const char* what;
    std::vector<SwitchOutcome> outcomes;
    const char* english;
    const char* german;
};

// An empty report means no folder was set. SourceMissing files are left out of both counts, so a
// report of only those reads as nothing to switch. Other reasons follow "not" in a fixed order,
// access denied, conflict, in use, missing folder, refused; e.g. TargetExists, kR, InUse,
// SourceMissing, TargetExists gives 1 switched, 3 not.
TEST(SaveStatusText, CountsWhatChangedAndWhyTheRestCouldNot) {
    const StatusCase cases[] = {
        {"no folder set, nothing tried",
         {},
         "No scenery folder set: nothing switched",
         "Kein Scenery-Ordner eingestellt: nichts umgeschaltet"},
        {"files already in place are no failure",
         {E::SourceMissing, E::SourceMissing},
         "Nothing to switch",
         "Nichts umzuschalten"},
        {"one file", {E::SourceMissing, kR}, "1 file switched", "1 Datei umgeschaltet"},
        {"several files", {kR, kR, E::SourceMissing}, "2 files switched", "2 Dateien umgeschaltet"},
        {"reasons in a fixed order, whatever order the files came in",
         {E::TargetExists, kR, E::InUse, E::SourceMissing, E::TargetExists},
         "1 switched, 3 not: 2 conflicts, 1 in use",
         "1 umgeschaltet, 3 nicht: 2 Konflikte, 1 in Benutzung"},
        {"every reason, a missing folder by its area",
         {E::FolderMissing, E::Refused, E::InUse, E::TargetExists, E::AccessDenied},
         "0 switched, 5 not: 1 access denied, 1 conflict, 1 in use, folder of Bayern missing, 1 "
         "refused",
         "0 umgeschaltet, 5 nicht: 1 Zugriff verweigert, 1 Konflikt, 1 in Benutzung, Ordner von "
         "Bayern fehlt, 1 verweigert"},
    };
    for (const StatusCase& c : cases) {
        const SwitchReport report = ReportOf(c.outcomes);
        EXPECT_EQ(SaveStatusText(report, false), c.english) << c.what;
        EXPECT_EQ(SaveStatusText(report, true), c.german) << c.what;
    }
}

// Hundreds of files of a folder that is missing make one line per area.
SwitchReport MissingFolders() {
    SwitchReport report;
    for (int i = 0; i < 417; ++i) {
        report.files.push_back({*AreaIndex("VD1"), "/a/VD1/Scenery/v" + std::to_string(i) + ".bgl",
                                "/a/VD1/Scenery/v" + std::to_string(i) + ".zq", E::FolderMissing});
    }
    for (const char* name : {"Bayern_01", "Bayern_02", "Bayern_effects"}) {
        report.files.push_back({kBY, std::string("/q//") + name + ".zq",
                                std::string("/q//") + name + ".bgl", E::FolderMissing});
    }
    report.files.push_back({kBY, "/p//x.bgl", "/p//x.zq", kR});
    return report;
}

TEST(SaveStatusText, NamesAMissingFolderByItsAreaAndCountsSeveral) {
    SwitchReport one = MissingFolders();
    // Erasing positions 417 to 419 drops the Bayern entries, leaving a single area with a missing
    // folder, which the line names; with both areas it only counts the folders.
    one.files.erase(one.files.begin() + 417, one.files.begin() + 420);
    EXPECT_EQ(SaveStatusText(one, false), "1 switched, 417 not: folder of Valdora 1 missing");
    EXPECT_EQ(SaveStatusText(one, true), "1 umgeschaltet, 417 nicht: Ordner von Valdora 1 fehlt");
    EXPECT_EQ(SaveStatusText(MissingFolders(), false), "1 switched, 420 not: 2 folders missing");
    EXPECT_EQ(SaveStatusText(MissingFolders(), true), "1 umgeschaltet, 420 nicht: 2 Ordner fehlen");
}

// The files of a missing folder collapse into one line per area with their count and their folder
// shown with one separator; that section comes before the switched files, which show the full
// source but only the new name.
TEST(SwitchListText, GroupsTheFilesOfAMissingFolderByArea) {
    EXPECT_EQ(SwitchListText(MissingFolders(), false),
              "Folders missing:\n"
              "  Bayern: folder missing (3 files): /q/\n"
              "  Valdora 1: folder missing (417 files): /a/VD1/Scenery/\n"
              "Switched (1):\n"
              "  /p/x.bgl  ->  x.zq\n");
    EXPECT_EQ(SwitchListText(MissingFolders(), true),
              "Fehlende Ordner:\n"
              "  Bayern: Ordner fehlt (3 Dateien): /q/\n"
              "  Valdora 1: Ordner fehlt (417 Dateien): /a/VD1/Scenery/\n"
              "Umgeschaltet (1):\n"
              "  /p/x.bgl  ->  x.zq\n");
}

// Conflicts come first, then files in use, then the switched ones; a conflict names both files and
// its folder, and SourceMissing files are never listed, so a report of only those gets a single
// no-file line.
TEST(SwitchListText, ListsFailuresFirstNamesConflictsAndNeverTheFilesLeftAlone) {
    const SwitchReport report =
        ReportOf({kR, E::SourceMissing, E::InUse, E::TargetExists, E::InUse});
    // One separator between folder and name, as the system writes a path.
    EXPECT_EQ(SwitchListText(report, false),
              "Conflicts (1):\n"
              "  conflict: both f3.bgl and f3.zq exist; neither was renamed, in /p/\n"
              "In use by another program, such as the running simulator (2):\n"
              "  /p/f2.bgl  ->  f2.zq\n"
              "  /p/f4.bgl  ->  f4.zq\n"
              "Switched (1):\n"
              "  /p/f0.bgl  ->  f0.zq\n");
    EXPECT_EQ(SwitchListText(ReportOf({E::TargetExists}), true),
              "Konflikte (1):\n"
              "  Konflikt: f0.bgl und f0.zq gibt es beide; keine wurde umbenannt, in /p/\n");
    EXPECT_EQ(SwitchListText(ReportOf({E::SourceMissing}), true), "Keine Datei umgeschaltet.\n");
}

// The first line says on for flag 1 and off for any other, adding the mismatch note when the files
// disagree; each bothNames position adds a line naming that file under both endings; the last line
// gives the counts and the size of the area's list, three for Bayern. A folder not set or not
// found replaces the counts with a note on the first line.
TEST(DiskMarkText, SaysWhatIsWantedWhetherTheFilesMatchAndNamesEachConflict) {
    const AreaOnDisk mixed{.active = 2, .inactive = 1, .absent = 0};
    EXPECT_EQ(DiskMarkText(kBY, mixed, 1, false),
              "Switched on; the files on disk don't match\n"
              "On disk: 2 active, 1 inactive, 0 not found (of 3 files)");
    EXPECT_EQ(DiskMarkText(kBY, mixed, 0, true),
              "Ausgeschaltet; die Dateien auf der Platte passen nicht dazu\n"
              "Auf der Platte: 2 aktiv, 1 inaktiv, 0 nicht gefunden (von 3 Dateien)");
    const AreaOnDisk conflict{.active = 3, .inactive = 1, .absent = 0, .bothNames = {0}};
    EXPECT_EQ(DiskMarkText(kBY, conflict, 1, false),
              "Switched on; the files on disk don't match\n"
              "conflict: both Bayern_01.bgl and Bayern_01.zq exist; a save renames neither\n"
              "On disk: 3 active, 1 inactive, 0 not found (of 3 files)");
    EXPECT_EQ(DiskMarkText(kBY, conflict, 1, true),
              "Eingeschaltet; die Dateien auf der Platte passen nicht dazu\n"
              "Konflikt: Bayern_01.bgl und Bayern_01.zq gibt es beide; Speichern benennt keine "
              "um\n"
              "Auf der Platte: 3 aktiv, 1 inaktiv, 0 nicht gefunden (von 3 Dateien)");
    // With the other fields at their defaults the folder is set and found and the remaining counts
    // are zero, so three active files agree with flag 1 and no note is added.
    EXPECT_EQ(DiskMarkText(kBY, {.active = 3}, 1, false),
              "Switched on\nOn disk: 3 active, 0 inactive, 0 not found (of 3 files)");
    EXPECT_EQ(DiskMarkText(kBY, {.folderFound = false, .folder = "/q/"}, 2, false),
              "Switched off; folder not found: /q/")
        << "any flag but 1 is switched off for the save";
    EXPECT_EQ(DiskMarkText(kBY, {.folderSet = false}, 1, true),
              "Eingeschaltet; kein Ordner eingestellt");
}

}  // namespace
}  // namespace quorvel::manager
