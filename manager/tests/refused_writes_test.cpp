// What the manager makes of writes the system refuses for want of rights: a
// user without administrator rights under Program Files, a read-only install.
// A refusal is found at start, named where the user looks, and never passes in
// silence when a click or a save meets it later.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "manager/core/disk_texts.h"
#include "manager/core/notice_texts.h"
#include "manager/core/setting_writes.h"
#include "manager/core/switch_scenery.h"
#include "manager/core/write_rights.h"
#include "settings/program_folder.h"
#include "settings/settings.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

// Area rows are looked up once; each key must be one AreaIndex knows.
const std::size_t kBY = *AreaIndex("BY");
const std::size_t kVD1 = *AreaIndex("VD1");
const std::size_t kVD2 = *AreaIndex("VD2");
const std::size_t kHavelflug = *AreaIndex("Havelflug");
// Paths are built with the platform's separator, so the folder strings match what the code under
// test compares.
const char kSep = settings::PathSeparator();

// Answers from a table; records what was asked.
class FakeRights final : public WriteRights {
  public:
    // Records every file asked about, in order, so a test can check that each is asked exactly
    // once. Only files in deniedFiles are refused.
    bool MayWriteSettings(const std::string& file) override {
        askedFiles.push_back(file);
        return !deniedFiles.contains(file);
    }
    // Likewise for folders: the order of the questions is kept, and only folders in deniedFolders
    // are refused.
    bool MayRenameIn(const std::string& folder) override {
        askedFolders.push_back(folder);
        return !deniedFolders.contains(folder);
    }

    std::set<std::string> deniedFiles;
    std::set<std::string> deniedFolders;
    std::vector<std::string> askedFiles;
    std::vector<std::string> askedFolders;
};

// Refuses every rename in the folders given, as the system refuses a user
// without the right; touches no file.
class RefusingRenamer final : public Renamer {
  public:
    // The folders are matched as prefixes of each source path.
    explicit RefusingRenamer(std::set<std::string> folders) : folders_(std::move(folders)) {}
    // Never renames anything. A source under a listed folder gets AccessDenied, and any other
    // source gets SourceMissing, so the only denials are the ones asked for.
    RenameResult Rename(const std::string& from, const std::string& /*to*/) override {
        for (const std::string& folder : folders_) {
            if (from.starts_with(folder)) {
                return base::Error{RenameError::AccessDenied, "denied"};
            }
        }
        return base::Error{RenameError::SourceMissing};
    }

  private:
    std::set<std::string> folders_;
};

// Each folder ends in a separator, so it can serve as a prefix for RefusingRenamer.
ManagerState StateWithFolders() {
    ManagerState state;
    state.settingsFile = std::string("install") + kSep + "config.ini";
    state.ProductFolder = std::string("scenery") + kSep;
    state.AddonFolder[AddonNumber(kVD1)] = std::string("vd1") + kSep;
    // Two add-ons sharing one folder are asked about once.
    state.AddonFolder[AddonNumber(kVD2)] = std::string("shared") + kSep;
    state.AddonFolder[AddonNumber(kHavelflug)] = std::string("shared") + kSep;
    // The rest never set: only a separator, nothing to ask about.
    return state;
}

// The folders are asked about in order: product, vd1, then shared only once, even though two
// add-ons name it. Unset folders are not asked about. Only the refused places are named, in the
// order they were asked.
TEST(FindUnwritable, AsksForConfigAndEachSetFolderOnceAndNamesTheRefusedOnes) {
    const ManagerState state = StateWithFolders();
    FakeRights rights;
    rights.deniedFiles = {state.settingsFile};
    rights.deniedFolders = {state.ProductFolder, std::string("shared") + kSep};

    const Unwritable places = FindUnwritable(state, rights);

    EXPECT_EQ(rights.askedFiles, std::vector<std::string>{state.settingsFile});
    EXPECT_EQ(rights.askedFolders,
              (std::vector<std::string>{state.ProductFolder, std::string("vd1") + kSep,
                                        std::string("shared") + kSep}));
    EXPECT_EQ(places.settingsFile, state.settingsFile);
    EXPECT_EQ(places.sceneryFolders,
              (std::vector<std::string>{state.ProductFolder, std::string("shared") + kSep}));
    EXPECT_TRUE(places.Any());
}

// With no refusal, the notice text is empty in both languages.
TEST(FindUnwritable, EverythingWritableGivesNoNotice) {
    FakeRights rights;
    const Unwritable places = FindUnwritable(StateWithFolders(), rights);
    EXPECT_FALSE(places.Any());
    EXPECT_EQ(UnwritableNoticeText(places, false), "");
    EXPECT_EQ(UnwritableNoticeText(places, true), "");
}

// Unwritable takes the settings file first, then the scenery folders. The notice has a headline,
// one line per kind of place, and the folders joined by ", ".
TEST(UnwritableNoticeText, NamesEachPlaceAndWhatIsLostThere) {
    const Unwritable places{"C:\\FS9\\Addon Scenery\\Quorvel\\config.ini",
                            {"C:\\FS9\\Addon Scenery\\Quorvel\\Scenery\\", "D:\\VD1\\Scenery\\"}};
    EXPECT_EQ(UnwritableNoticeText(places, false),
              "No right to write: Quorvel Manager cannot write.\n"
              "- Clicks are not kept for the next start: "
              "C:\\FS9\\Addon Scenery\\Quorvel\\config.ini\n"
              "- Save can't switch the files in: C:\\FS9\\Addon Scenery\\Quorvel\\Scenery\\, "
              "D:\\VD1\\Scenery\\");
    EXPECT_EQ(UnwritableNoticeText(places, true),
              "Keine Schreibrechte: Quorvel Manager kann nicht schreiben.\n"
              "- Klicks bleiben nicht bis zum nächsten Start erhalten: "
              "C:\\FS9\\Addon Scenery\\Quorvel\\config.ini\n"
              "- Speichern kann die Dateien nicht umschalten in: "
              "C:\\FS9\\Addon Scenery\\Quorvel\\Scenery\\, D:\\VD1\\Scenery\\");
    // An empty settings file leaves out the line about clicks.
    EXPECT_EQ(UnwritableNoticeText(Unwritable{{}, {"D:\\VD1\\Scenery\\"}}, false),
              "No right to write: Quorvel Manager cannot write.\n"
              "- Save can't switch the files in: D:\\VD1\\Scenery\\");
}

// Every rename comes from the product folder and is denied, so all 48 files fail as AccessDenied.
// NoteSwitchReport still records that folder once, not once per file, and leaves the settings file
// alone.
TEST(RefusedSave, AccessDeniedIsAReasonOfItsOwnAndNamesItsFolderOnce) {
    ManagerState state = StateWithFolders();
    state.AreaFlag[kBY] = 0;
    RefusingRenamer renamer({state.ProductFolder});

    const SwitchReport report = SwitchSceneryFiles(state, renamer);

    EXPECT_EQ(CountOf(report, RenameError::AccessDenied), 16U * 3U);
    EXPECT_EQ(FailedCount(report), 16U * 3U) << "a denied rename is a failure";
    EXPECT_EQ(SaveStatusText(report, false), "0 switched, 48 not: 48 access denied");
    EXPECT_EQ(SaveStatusText(report, true), "0 umgeschaltet, 48 nicht: 48 Zugriff verweigert");
    const std::string list = SwitchListText(report, false);
    EXPECT_TRUE(list.starts_with("Access denied: no right to rename files there (48):\n")) << list;

    Unwritable places;
    NoteSwitchReport(places, state, report);
    EXPECT_EQ(places.sceneryFolders, std::vector<std::string>{state.ProductFolder});
    EXPECT_TRUE(places.settingsFile.empty());
}

// config.ini made read-only: the settings store refuses the write for want
// of rights. Windows' read-only attribute, which the POSIX store honours
// even for the superuser; Wine run by the superuser lets it through.
class ReadOnlyConfig : public ::testing::Test {
  protected:
    // The folder member is built before state, so its File path is ready here. Only read bits are
    // left for everyone.
    ReadOnlyConfig() {
        state.settingsFile = folder.File("config.ini");
        WriteBytes(state.settingsFile, before);
        std::filesystem::permissions(state.settingsFile, std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
    }
    // The destructor body runs before the members are destroyed, so the owner's rights come back
    // while the file still exists.
    ~ReadOnlyConfig() override {
        std::filesystem::permissions(state.settingsFile, std::filesystem::perms::owner_all);
    }

    TempFolder folder;
    ManagerState state;
    const std::string before = "[CONFIG]\r\nBY=1\r\n";
};

// A probe write shows whether this system honours the read-only bits; if it writes anyway, the
// test is skipped.
TEST_F(ReadOnlyConfig, IsFoundAtStartAndAClickThatMeetsItSaysSo) {
    if (settings::WriteSetting("probe", "k", "v", state.settingsFile).ok()) {
        GTEST_SKIP() << "this system writes through the read-only attribute";
    }
    EXPECT_EQ(FindUnwritable(state).settingsFile, state.settingsFile);

    // The flag is set to 1 so that SwitchArea flips it to 0. The flip holds in memory even though
    // the write is denied, and the file keeps its earlier bytes.
    state.AreaFlag[kBY] = 1;
    const settings::WriteResult result = SwitchArea(state, kBY);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.accessDenied());
    EXPECT_EQ(state.AreaFlag[kBY], 0) << "the click holds in memory: the next save follows it";
    EXPECT_EQ(ReadBytes(state.settingsFile), before);

    Unwritable places;
    NoteSettingsWrite(places, state, result);
    EXPECT_EQ(places.settingsFile, state.settingsFile);
}

// Ok and Refused leave places empty; only an AccessDenied result records the settings file.
TEST(NoteSettingsWrite, OnlyARefusalForWantOfRightsIsNoted) {
    ManagerState state;
    state.settingsFile = "config.ini";
    Unwritable places;
    NoteSettingsWrite(places, state, settings::WriteResult::Ok());
    NoteSettingsWrite(places, state, settings::WriteResult::Refused());
    EXPECT_FALSE(places.Any());
    NoteSettingsWrite(places, state, settings::WriteResult::AccessDenied());
    EXPECT_EQ(places.settingsFile, "config.ini");
}

}  // namespace
}  // namespace quorvel::manager
