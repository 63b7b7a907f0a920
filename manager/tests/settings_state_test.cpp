/*
 * Tests how LoadSettings fills a ManagerState from config.ini, and how SwitchArea, ChooseLanguage,
 * StoreAddonFolder and StoreProductFolder write one key and update memory. Area flags are read as
 * 16-bit numbers and left as they were when unreadable. Folders gain a final separator in memory
 * only, and a relative product folder is taken as lying beside config.ini. The language comes from
 * the file, or else from the system locale. The ManagerSettings fixture points the state at a
 * config.ini in a fresh temporary folder that only WriteConfig creates.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "manager/core/load_settings.h"
#include "manager/core/manager_state.h"
#include "manager/core/setting_writes.h"
#include "settings/program_folder.h"
#include "settings/settings.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

const std::size_t kBY = *AreaIndex("BY");
const std::size_t kVD1 = *AreaIndex("VD1");

// Gives each test its own temporary folder, with config.ini absent until written.
class ManagerSettings : public ::testing::Test {
  protected:
    ManagerSettings() { state.settingsFile = (folder.path() / "config.ini").string(); }

    void WriteConfig(const std::string& text) { WriteBytes(state.settingsFile, text); }
    // An empty default, so a key missing from the file reads as "".
    std::string Stored(const char* section, const char* key) const {
        return settings::ReadSetting(section, key, "", state.settingsFile);
    }

    TempFolder folder;
    ManagerState state;
    // The platform's separator, so expected folders are built to match on any platform.
    const std::string sep = std::string(1, settings::PathSeparator());
};

// With no file, each flag is 0 and each folder is the bare separator, which is the empty path
// after a separator is appended.
TEST_F(ManagerSettings, MissingFileLeavesEveryAreaOffEveryFolderASeparatorAndEnglish) {
    LoadSettings(state);
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        EXPECT_EQ(state.AreaFlag[area], 0) << AreaCatalogue[area].key;
    }
    for (const std::string& addonFolder : state.AddonFolder) {
        EXPECT_EQ(addonFolder, sep);
    }
    EXPECT_EQ(state.ProductFolder, sep);
    EXPECT_FALSE(IsGerman(state));
}

// The text stored for BY and the flag it must load as.
struct FlagCase {
    const char* stored;  // nullptr: no entry at all
    std::int16_t expected;
};

// Lets googletest print a case readably in failure messages, including the one without an entry.
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << (c.stored ? c.stored : "(no entry)") << " -> " << c.expected;
}

// Runs the flag test once for each FlagCase below, on a fresh fixture each time.
class StoredFlag : public ManagerSettings, public ::testing::WithParamInterface<FlagCase> {};

// 7 is a sentinel that no stored text here produces. Anything but a whole number within int16
// range leaves it: "32768" and "-32769" overflow, "1x" and "1.5" have trailing characters, and
// "yes" and "" are no number. A missing key does the same; BW is written so the section still
// exists.
TEST_P(StoredFlag, ConvertsToA16BitNumberOrKeepsThePreviousValue) {
    constexpr std::int16_t kPrevious = 7;
    state.AreaFlag[kBY] = kPrevious;
    WriteConfig(GetParam().stored ? std::string("[CONFIG]\r\nBY=") + GetParam().stored + "\r\n"
                                  : "[CONFIG]\r\nBW=1\r\n");
    LoadSettings(state);
    EXPECT_EQ(state.AreaFlag[kBY], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredFlag,
                         ::testing::Values(FlagCase{"1", 1}, FlagCase{"0", 0}, FlagCase{"2", 2},
                                           FlagCase{"-1", -1}, FlagCase{"32767", 32767},
                                           FlagCase{"-32768", -32768}, FlagCase{"yes", 7},
                                           FlagCase{"", 7}, FlagCase{nullptr, 7},
                                           FlagCase{"32768", 7}, FlagCase{"-32769", 7},
                                           FlagCase{"1x", 7}, FlagCase{"1.5", 7}));

// Section and key names match ignoring case: "[config]" and "bw" are read.
TEST_F(ManagerSettings, ReadsEveryAreaUnderItsKeyInAnyLetterCase) {
    state.AreaFlag.fill(1);
    WriteConfig("[config]\r\nbw=0\r\nVD1=0\r\nvdbremen=0\r\nTH=1\r\n");
    LoadSettings(state);
    EXPECT_EQ(state.AreaFlag[*AreaIndex("BW")], 0);
    EXPECT_EQ(state.AreaFlag[kVD1], 0);
    EXPECT_EQ(state.AreaFlag[*AreaIndex("VDBremen")], 0);
    EXPECT_EQ(state.AreaFlag[*AreaIndex("TH")], 1);
    EXPECT_EQ(state.AreaFlag[kBY], 1);  // no entry: unchanged
}

// A separator is appended only where it is missing, so VD1's is not doubled. VD2 is empty and
// VDBremen has no entry, so both become the bare separator, and the file itself is left untouched.
TEST_F(ManagerSettings, FoldersGainAFinalSeparatorInMemoryOnly) {
    const std::string config = "[PATH]\r\nQuorvel=" + sep + "games" + sep +
                               "quorvel\r\nVD1=" + sep + "addons" + sep + "vd1" + sep +
                               "\r\nVD2=\r\n";
    WriteConfig(config);
    LoadSettings(state);
    EXPECT_EQ(state.ProductFolder, sep + "games" + sep + "quorvel" + sep);
    EXPECT_EQ(state.AddonFolder[AddonNumber(kVD1)], sep + "addons" + sep + "vd1" + sep);
    EXPECT_EQ(state.AddonFolder[AddonNumber(*AreaIndex("VD2"))], sep);
    EXPECT_EQ(state.AddonFolder[AddonNumber(*AreaIndex("VDBremen"))], sep);
    EXPECT_EQ(ReadBytes(state.settingsFile), config);
}

// "DE" is kept as written but isn't German; only the exact code "de" is.
TEST_F(ManagerSettings, OnlyExactlyDeIsGerman) {
    for (const char* code : {"de", "DE", "English", "en", ""}) {
        WriteConfig(std::string("[CONFIG]\r\nLanguage=") + code + "\r\n");
        LoadSettings(state);
        // No language stored is the system's: English for a system without one.
        EXPECT_EQ(state.LanguageCode, *code != '\0' ? code : "en");
        EXPECT_EQ(IsGerman(state), std::string(code) == "de") << code;
    }
}

struct FirstStartCase {
    const char* config;
    const char* systemLocale;
    const char* code;
};

// A config.ini without the manager's language (a fresh install's) takes the
// system's, as the viewer does; a stored language holds whatever the system.
TEST_F(ManagerSettings, WithoutAStoredLanguageTheSystemsIsTaken) {
    // A locale starting with "de", whatever its form, gives "de". A Language key outside [CONFIG]
    // or left empty counts as absent, and an empty or "C" locale gives "en". A stored code wins
    // over the locale and is kept as written.
    const FirstStartCase cases[] = {
        {"", "de_DE.UTF-8", "de"},
        {"[CONFIG]\r\nBY=1\r\n", "de-AT", "de"},
        {"[CONFIG]\r\nLanguage=\r\n", "de_CH", "de"},
        {"[Sprache]\r\nLanguage=Deutsch\r\n", "en_US.UTF-8", "en"},
        {"", "", "en"},
        {"", "C", "en"},
        {"[CONFIG]\r\nLanguage=en\r\n", "de_DE", "en"},
        {"[CONFIG]\r\nLanguage=DE\r\n", "de_DE", "DE"},
        {"[CONFIG]\r\nLanguage=de\r\n", "en_GB", "de"},
    };
    for (const FirstStartCase& c : cases) {
        WriteConfig(c.config);
        state.systemLocale = c.systemLocale;
        LoadSettings(state);
        EXPECT_EQ(state.LanguageCode, c.code) << c.config << c.systemLocale;
        // Nothing is written: the language stays the system's until one is chosen.
        EXPECT_EQ(ReadBytes(state.settingsFile).value_or("(none)"), c.config);
    }
}

// Each case switches BY from the given value and checks both memory and the stored text.
TEST_F(ManagerSettings, SwitchingAnAreaFlipsItsFlagAndStoresIt) {
    struct Case {
        std::int16_t before;
        std::int16_t after;
        const char* stored;
    };
    // Any value but 1 counts as off and is switched on.
    for (const Case& c : {Case{1, 0, "0"}, Case{0, 1, "1"}, Case{2, 1, "1"}, Case{-1, 1, "1"}}) {
        state.AreaFlag[kBY] = c.before;
        EXPECT_TRUE(SwitchArea(state, kBY).ok());
        EXPECT_EQ(state.AreaFlag[kBY], c.after);
        EXPECT_EQ(Stored("CONFIG", "BY"), c.stored);
    }
}

// The folder holding config.ini does not exist, so the write is refused; the flag flips from 1 to
// 0 in memory anyway.
TEST_F(ManagerSettings, ARefusedWriteStillChangesTheFlagInMemory) {
    state.settingsFile = (folder.path() / "missing" / "config.ini").string();
    state.AreaFlag[kVD1] = 1;
    const auto result = SwitchArea(state, kVD1);
    EXPECT_EQ(result.error(), settings::WriteResult::kRefused);
    EXPECT_EQ(state.AreaFlag[kVD1], 0);
}

// Each choice is written to [CONFIG] at once, and the second one replaces the first.
TEST_F(ManagerSettings, ChoosingALanguageKeepsAndStoresIt) {
    EXPECT_TRUE(ChooseLanguage(state, "de").ok());
    EXPECT_TRUE(IsGerman(state));
    EXPECT_EQ(Stored("CONFIG", "Language"), "de");
    EXPECT_TRUE(ChooseLanguage(state, "en").ok());
    EXPECT_EQ(state.LanguageCode, "en");
    EXPECT_EQ(Stored("CONFIG", "Language"), "en");
}

// Storing a folder rereads the whole file afterwards: the language follows the file's new "en",
// while "on" can't be read, so BY keeps its 1 from memory. The folder is stored as chosen, and
// memory gets the final separator.
TEST_F(ManagerSettings, StoringAFolderReloadsEverySetting) {
    WriteConfig("[CONFIG]\r\nBY=1\r\nLanguage=de\r\n");
    LoadSettings(state);
    // Made unreadable meanwhile: the flag keeps its value from memory.
    WriteConfig("[CONFIG]\r\nBY=on\r\nLanguage=en\r\n");
    const std::string chosen = sep + "addons" + sep + "vd1" + sep + "Scenery";
    EXPECT_TRUE(StoreAddonFolder(state, kVD1, chosen).ok());
    EXPECT_EQ(Stored("PATH", "VD1"), chosen);
    EXPECT_EQ(state.AddonFolder[AddonNumber(kVD1)], chosen + sep);
    EXPECT_EQ(state.AreaFlag[kBY], 1);
    EXPECT_EQ(state.LanguageCode, "en");
}

// A relative folder is joined to the folder holding config.ini; an absolute one is kept as
// written.
TEST_F(ManagerSettings, ARelativeProductFolderLiesBesideConfigIniAnAbsoluteOneAsItIs) {
    WriteConfig("[PATH]\r\nQuorvel=Scenery" + sep + "\r\n");
    LoadSettings(state);
    const std::string programFolder = folder.WithSeparator();
    EXPECT_EQ(state.ProductFolder, programFolder + "Scenery" + sep);

    const std::string absolute = programFolder + "elsewhere" + sep;
    WriteConfig("[PATH]\r\nQuorvel=" + absolute + "\r\n");
    LoadSettings(state);
    EXPECT_EQ(state.ProductFolder, absolute);
    EXPECT_EQ(Stored("PATH", "Quorvel"), absolute) << "loading rewrites nothing";
}

// The chosen folder is stored exactly as given, with only memory gaining the separator.
TEST_F(ManagerSettings, StoringTheProductFolderKeepsItAsChosenAndReloads) {
    const std::string chosen = folder.WithSeparator() + "scenery";
    EXPECT_TRUE(StoreProductFolder(state, chosen).ok());
    EXPECT_EQ(Stored("PATH", "Quorvel"), chosen) << "no Scenery folder appended";
    EXPECT_EQ(state.ProductFolder, chosen + sep);
}

// The refused write is followed by the reload, and with no file the folder becomes the bare
// separator; neither the typed nor the chosen folder is kept.
TEST_F(ManagerSettings, AFolderWhoseStoreIsRefusedFallsBackToTheStoredOne) {
    state.settingsFile = (folder.path() / "missing" / "config.ini").string();
    state.AddonFolder[AddonNumber(kVD1)] = sep + "typed" + sep;
    const auto result = StoreAddonFolder(state, kVD1, sep + "chosen" + sep);
    EXPECT_EQ(result.error(), settings::WriteResult::kRefused);
    EXPECT_EQ(state.AddonFolder[AddonNumber(kVD1)], sep);
}

}  // namespace
}  // namespace quorvel::manager
