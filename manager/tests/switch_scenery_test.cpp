/*
 * Tests SwitchSceneryFiles, which renames each catalogued scenery file between its active
 * extension and ".zq" according to its area's flag in a ManagerState. The parameterised Bavarian
 * cases build a temporary product folder, run the switch, and then compare two things: the names
 * on disk and the multiset of file contents. An unchanged multiset shows that no file was
 * overwritten or lost. AddonSwitch gives every add-on its own temporary folder and covers letter
 * case, repeated runs, shared folders and missing folders. RecordingRenamer stands in for the
 * disk, so the order and full paths of every requested rename can be checked.
 */
#include "manager/core/switch_scenery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/core/area_files.h"
#include "settings/program_folder.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

namespace fs = std::filesystem;
using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;
using Names = std::set<std::string>;

// This is the catalogue index of Bavaria. It is dereferenced without a check, so the test assumes
// the key "BY" is known.
const std::size_t kBY = *AreaIndex("BY");

// Maps an area key to its add-on slot, the index used for both AddonFolder and the fixture's
// folders.
std::size_t Addon(std::string_view key) {
    return AddonNumber(*AreaIndex(key));
}

// Every file's content is its name at the start, so a file that was
// overwritten or lost shows as a missing content.
void MakeFiles(const fs::path& folder, const Names& names) {
    for (const std::string& name : names) {
        WriteBytes(folder / name, name);
    }
}

// A multiset is used so that two files with equal contents both count. Only regular files are
// read, so a folder of the same name adds nothing.
std::multiset<std::string> Contents(const fs::path& folder) {
    std::multiset<std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            contents.insert(ReadBytes(entry.path()).value());
        }
    }
    return contents;
}

// what names the case and its test; flag goes into AreaFlag[kBY]; before is created on disk; after
// is the exact set of names expected afterwards.
struct StateCase {
    const char* what;
    std::int16_t flag;
    Names before;
    Names after;
};

// gtest calls this to print a failing parameter, so only the case's name is shown.
void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.what;
}

class BavariaSwitch : public ::testing::TestWithParam<StateCase> {};

TEST_P(BavariaSwitch, RenamesWhatCanBeRenamedAndLosesNothing) {
    const StateCase& c = GetParam();
    TempFolder product;
    MakeFiles(product.path(), c.before);
    ManagerState state;
    state.ProductFolder = product.WithSeparator();
    state.AreaFlag[kBY] = c.flag;
    // The contents are taken before the switch, so that any rename that replaced another file
    // shows as a missing content.
    const auto contentsBefore = Contents(product.path());

    SwitchSceneryFiles(state);

    EXPECT_EQ(NamesIn(product.path()), c.after);
    EXPECT_EQ(Contents(product.path()), contentsBefore);
}

// Flag 1 turns ".zq" into ".bgl", and 0 or any other value does the reverse. When both forms
// exist, nothing is renamed, even if the existing target differs in letter case. A file is found
// in any case, but its new name takes the catalogue's case, e.g. BAYERN_01.BGL becomes
// Bayern_01.zq. Names that only contain a base name are left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BavariaSwitch,
    ::testing::Values(
        StateCase{"OnFromInactive",
                  1,
                  {"Bayern_01.zq", "Bayern_02.zq", "Bayern_effects.zq"},
                  {"Bayern_01.bgl", "Bayern_02.bgl", "Bayern_effects.bgl"}},
        StateCase{"OffWithOneAlreadyInactive",
                  0,
                  {"Bayern_01.zq", "Bayern_02.bgl", "Bayern_effects.bgl"},
                  {"Bayern_01.zq", "Bayern_02.zq", "Bayern_effects.zq"}},
        StateCase{"OffWithBothForms",
                  0,
                  {"Bayern_01.bgl", "Bayern_01.zq"},
                  {"Bayern_01.bgl", "Bayern_01.zq"}},
        StateCase{"OnWithBothForms",
                  1,
                  {"Bayern_01.bgl", "Bayern_01.zq"},
                  {"Bayern_01.bgl", "Bayern_01.zq"}},
        StateCase{"AnyOtherFlagSwitchesOff", 2, {"Bayern_01.bgl"}, {"Bayern_01.zq"}},
        StateCase{"OffFindsTheFileInAnyLetterCase", 0, {"BAYERN_01.BGL"}, {"Bayern_01.zq"}},
        StateCase{"OnFindsTheFileInAnyLetterCase", 1, {"bayern_01.ZQ"}, {"Bayern_01.bgl"}},
        StateCase{"ATargetInAnotherLetterCaseCountsAsExisting",
                  0,
                  {"Bayern_01.bgl", "BAYERN_01.ZQ"},
                  {"Bayern_01.bgl", "BAYERN_01.ZQ"}},
        StateCase{"UnrelatedFilesStayAsTheyAre",
                  0,
                  {"Bayern_01.bgl.bak", "Bayern_01.zqx", "xBayern_02.bgl", "Bayern.gif"},
                  {"Bayern_01.bgl.bak", "Bayern_01.zqx", "xBayern_02.bgl", "Bayern.gif"}}),
    [](const ::testing::TestParamInfo<StateCase>& c) { return std::string(c.param.what); });

// A directory bearing a scenery file's name is neither renamed nor entered. Meanwhile
// Bayern_02.bgl beside it is switched off under the flag ManagerState starts with.
TEST(SwitchSceneryFiles, AFolderNamedLikeASceneryFileStaysAFolder) {
    TempFolder product;
    fs::create_directory(product.path() / "Bayern_01.bgl");
    WriteBytes(product.path() / "Bayern_01.bgl" / "inside.txt", "kept");
    MakeFiles(product.path(), {"Bayern_02.bgl"});
    ManagerState state;
    state.ProductFolder = product.WithSeparator();

    SwitchSceneryFiles(state);

    EXPECT_TRUE(fs::is_directory(product.path() / "Bayern_01.bgl"));
    EXPECT_EQ(ReadBytes(product.path() / "Bayern_01.bgl" / "inside.txt"), "kept");
    EXPECT_EQ(NamesIn(product.path()), (Names{"Bayern_01.bgl", "Bayern_02.zq"}));
}

// Each add-on gets its own temporary folder, stored with a final separator as the manager keeps
// folders.
class AddonSwitch : public ::testing::Test {
  protected:
    AddonSwitch() {
        for (std::size_t i = 0; i < kAddonCount; ++i) {
            state.AddonFolder[i] = folders[i].WithSeparator();
        }
    }
    const fs::path& FolderOf(std::string_view key) const { return folders[Addon(key)].path(); }
    void Set(std::string_view key, std::int16_t flag) { state.AreaFlag[*AreaIndex(key)] = flag; }

    TempFolder folders[kAddonCount];
    ManagerState state;
};

// The new name comes from the catalogue entry, not from the file found. Heidepark.bgl goes to
// Heidepark.zq and comes back as Heidepark.BGL, while the Sylt entry comes back as .bgl.
TEST_F(AddonSwitch, AnUpperCaseEntryFindsALowerCaseFileAndSwitchesOnToItsOwnForm) {
    MakeFiles(FolderOf("VD2"), {"Heidepark.bgl", "V402-099 Sylt.bgl"});
    Set("VD2", 0);
    SwitchSceneryFiles(state);
    EXPECT_EQ(NamesIn(FolderOf("VD2")), (Names{"Heidepark.zq", "V402-099 Sylt.zq"}));
    Set("VD2", 1);
    SwitchSceneryFiles(state);
    EXPECT_EQ(NamesIn(FolderOf("VD2")), (Names{"Heidepark.BGL", "V402-099 Sylt.bgl"}));
}

// After the first run, every file is already in its target form, so a second run with the same
// flags renames nothing.
TEST_F(AddonSwitch, ASecondRunWithoutAClickChangesNothing) {
    MakeFiles(FolderOf("Havelflug"), {"bln-tf.bgl", "AF2_ETBD.zq", "Cargolifter.zq"});
    Set("Havelflug", 1);
    SwitchSceneryFiles(state);
    const Names afterFirst = NamesIn(FolderOf("Havelflug"));
    EXPECT_EQ(afterFirst, (Names{"bln-tf.bgl", "AF2_ETBD.BGL", "Cargolifter.bgl"}));
    SwitchSceneryFiles(state);
    EXPECT_EQ(NamesIn(FolderOf("Havelflug")), afterFirst);
}

// VD1 and VD3 share one folder and both list this file. The later package in catalogue order
// decides: VD3 on leaves ".BGL", and VD3 off leaves ".zq", whatever VD1's flag is.
TEST_F(AddonSwitch, InASharedFolderTheLaterPackageDecidesTheSharedName) {
    const std::string shared = state.AddonFolder[Addon("VD1")];
    state.AddonFolder[Addon("VD3")] = shared;
    const fs::path& folder = FolderOf("VD1");
    MakeFiles(folder, {"N5020N5040E700720.bgl"});
    Set("VD1", 0);
    Set("VD3", 1);
    SwitchSceneryFiles(state);
    EXPECT_EQ(NamesIn(folder), (Names{"N5020N5040E700720.BGL"}));
    Set("VD1", 1);
    Set("VD3", 0);
    SwitchSceneryFiles(state);
    EXPECT_EQ(NamesIn(folder), (Names{"N5020N5040E700720.zq"}));
}

// VD1 points at a folder that does not exist. The run still goes on and switches VD4's file off.
TEST_F(AddonSwitch, AFolderThatDoesNotExistIsPassedOver) {
    state.AddonFolder[Addon("VD1")] =
        (FolderOf("VD1") / "missing").string() + static_cast<char>(fs::path::preferred_separator);
    MakeFiles(FolderOf("VD4"), {"404-109.bgl"});
    SwitchSceneryFiles(state);
    EXPECT_EQ(NamesIn(FolderOf("VD4")), (Names{"404-109.zq"}));
}

// Records the renames asked for instead of making them.
class RecordingRenamer final : public Renamer {
  public:
    // Records the pair and reports the source as missing, so no file is touched.
    RenameResult Rename(const std::string& from, const std::string& to) override {
        calls.emplace_back(from, to);
        return base::Error{RenameError::SourceMissing};
    }
    std::vector<std::pair<std::string, std::string>> calls;
};

// With dummy folder names, the expected list is rebuilt from the catalogue: one call per entry,
// from active to ".zq", swapped where the flag is 1.
TEST(SwitchSceneryFiles, TriesEveryEntryOnceInCatalogueOrderWithTheFlagsDirection) {
    const char sep = settings::PathSeparator();
    ManagerState state;
    state.ProductFolder = std::string("p") + sep;
    for (std::size_t i = 0; i < kAddonCount; ++i) {
        state.AddonFolder[i] = "a" + std::to_string(i) + sep;
    }
    state.AreaFlag[kBY] = 1;
    state.AreaFlag[*AreaIndex("VD2")] = 1;
    RecordingRenamer renamer;

    SwitchSceneryFiles(state, renamer);

    std::vector<std::pair<std::string, std::string>> expected;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        // A state's files lie behind a doubled separator.
        const std::string prefix =
            IsAddon(area) ? state.AddonFolder[AddonNumber(area)] : state.ProductFolder + sep;
        for (const FileEntry& entry : AreaFileList(area)) {
            std::string active = prefix + entry.baseName + std::string(entry.activeExtension);
            std::string inactive = prefix + entry.baseName + ".zq";
            if (state.AreaFlag[area] == 1) {
                std::swap(active, inactive);
            }
            expected.emplace_back(active, inactive);
        }
    }
    // Every catalogue entry across all areas is tried once, 890 in all.
    ASSERT_EQ(renamer.calls.size(), 890u);
    EXPECT_EQ(renamer.calls, expected);
    // The fourth call is Bavaria's first file. It shows the doubled separator after "p" and the on
    // direction, from ".zq" to ".bgl".
    EXPECT_EQ(renamer.calls[3].first, std::string("p") + sep + sep + "Bayern_01.zq");
    EXPECT_EQ(renamer.calls[3].second, std::string("p") + sep + sep + "Bayern_01.bgl");
}

// A folder of only a separator or of nothing names no file, so only VD4's "vd4" folder yields
// calls, one for each of its entries.
TEST(SwitchSceneryFiles, AFolderThatWasNeverSetNamesNoFile) {
    const char sep = settings::PathSeparator();
    ManagerState state;
    state.ProductFolder = std::string(1, sep);
    for (std::string& folder : state.AddonFolder) {
        folder = std::string(1, sep);
    }
    state.AddonFolder[Addon("VD4")] = std::string("vd4") + sep;
    state.AddonFolder[Addon("VD2")] = "";
    RecordingRenamer renamer;

    SwitchSceneryFiles(state, renamer);

    ASSERT_EQ(renamer.calls.size(), AreaFileList(*AreaIndex("VD4")).size());
    // The first call starts from the active form, because VD4's flag is left at its initial value
    // and so switches off.
    EXPECT_EQ(renamer.calls.front().first, std::string("vd4") + sep + "404-109.bgl");
}

}  // namespace
}  // namespace quorvel::manager
