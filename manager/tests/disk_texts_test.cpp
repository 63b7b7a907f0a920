#include "manager/core/disk_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::manager {
namespace {

const std::size_t kBY = *AreaIndex("BY");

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
         "1 switched, 3 not: 1 in use, 2 name exists",
         "1 umgeschaltet, 3 nicht: 1 in Benutzung, 2 Name existiert"},
        {"every reason",
         {E::FolderMissing, E::Refused, E::InUse, E::TargetExists, E::AccessDenied},
         "0 switched, 5 not: 1 access denied, 1 in use, 1 name exists, 1 folder missing, 1 "
         "refused",
         "0 umgeschaltet, 5 nicht: 1 Zugriff verweigert, 1 in Benutzung, 1 Name existiert, 1 "
         "Ordner fehlt, 1 verweigert"},
    };
    for (const StatusCase& c : cases) {
        const SwitchReport report = ReportOf(c.outcomes);
        EXPECT_EQ(SaveStatusText(report, false), c.english) << c.what;
        EXPECT_EQ(SaveStatusText(report, true), c.german) << c.what;
    }
}

TEST(SwitchListText, ListsFailuresFirstAndNeverTheFilesLeftAlone) {
    const SwitchReport report =
        ReportOf({kR, E::SourceMissing, E::InUse, E::TargetExists, E::InUse});
    EXPECT_EQ(SwitchListText(report, false),
              "In use by another program, such as the running simulator (2):\n"
              "  /p//f2.bgl  ->  f2.zq\n"
              "  /p//f4.bgl  ->  f4.zq\n"
              "The other name already exists (1):\n"
              "  /p//f3.bgl  ->  f3.zq\n"
              "Switched (1):\n"
              "  /p//f0.bgl  ->  f0.zq\n");
    EXPECT_EQ(SwitchListText(ReportOf({E::SourceMissing}), true), "Keine Datei umgeschaltet.\n");
}

TEST(DiskMarkText, SaysWhatIsWantedAndWhatWasFound) {
    const AreaOnDisk mixed{.active = 2, .inactive = 1, .absent = 0};
    EXPECT_EQ(DiskMarkText(kBY, mixed, 1, false),
              "Switched on; on disk: 2 active, 1 inactive, 0 not found (of 3 files)");
    EXPECT_EQ(DiskMarkText(kBY, mixed, 0, true),
              "Ausgeschaltet; auf der Platte: 2 aktiv, 1 inaktiv, 0 nicht gefunden (von 3 "
              "Dateien)");
    EXPECT_EQ(DiskMarkText(kBY, {.folderFound = false}, 2, false), "Switched off; folder not found")
        << "any flag but 1 is switched off for the save";
    EXPECT_EQ(DiskMarkText(kBY, {.folderSet = false}, 1, true),
              "Eingeschaltet; kein Ordner eingestellt");
}

}  // namespace
}  // namespace quorvel::manager
