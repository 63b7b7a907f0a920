/*
 * Tests how the manager finds each area's scenery files on disk. Files are written into a
 * temporary folder, that folder is stored in a ManagerState with its trailing separator, and
 * CheckSceneryOnDisk reports per area whether the folder is set and found, how many files are
 * active, inactive or absent, and which exist under both names. DisagreesWithFlag then compares
 * that report with the area's switch flag.
 */
#include "manager/core/disk_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "manager/core/area_files.h"
#include "settings/program_folder.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

namespace fs = std::filesystem;
using testkit::TempFolder;
using testkit::WriteBytes;

// Positions are looked up by key rather than written as numbers, so these tests follow the
// catalogue order.
const std::size_t kBY = *AreaIndex("BY");
const std::size_t kVD2 = *AreaIndex("VD2");

// One Bavaria case: the flag to store, the file names to create, the counts expected back and
// whether they disagree with the flag. Bavaria's list has three files here, Bayern_01, Bayern_02
// and Bayern_effects, so the three counts add up to three unless a file exists in both forms.
struct DiskCase {
    const char* what;
    std::int16_t flag;
    std::set<std::string> files;
    std::size_t active;
    std::size_t inactive;
    std::size_t absent;
    bool disagrees;
};

// Lets gtest print a failing case by its description.
void PrintTo(const DiskCase& c, std::ostream* out) {
    *out << c.what;
}

class BavariaOnDisk : public ::testing::TestWithParam<DiskCase> {};

TEST_P(BavariaOnDisk, CountsTheFormsFoundAndComparesThemWithTheFlag) {
    const DiskCase& c = GetParam();
    TempFolder product;
    for (const std::string& name : c.files) {
        WriteBytes(product.path() / name, name);
    }
    ManagerState state;
    state.ProductFolder = product.WithSeparator();
    state.AreaFlag[kBY] = c.flag;

    // Only Bavaria's entry is checked.
    const AreaOnDisk disk = CheckSceneryOnDisk(state)[kBY];

    EXPECT_TRUE(disk.folderSet);
    EXPECT_TRUE(disk.folderFound);
    EXPECT_EQ(disk.active, c.active);
    EXPECT_EQ(disk.inactive, c.inactive);
    EXPECT_EQ(disk.absent, c.absent);
    EXPECT_EQ(DisagreesWithFlag(disk, c.flag), c.disagrees);
}

// A .bgl ending counts as active and a .zq ending as inactive, in any letter case; flag 1 wants
// the files active and any other flag wants them inactive. A disagreement needs a file in the
// unwanted form or no file found at all; one missing file beside files in the wanted form is none.
INSTANTIATE_TEST_SUITE_P(
    Cases, BavariaOnDisk,
    ::testing::Values(
        DiskCase{"OnAndAllActive",
                 1,
                 {"Bayern_01.bgl", "Bayern_02.bgl", "Bayern_effects.bgl"},
                 3,
                 0,
                 0,
                 false},
        DiskCase{"OffAndAllInactive",
                 0,
                 {"Bayern_01.zq", "Bayern_02.zq", "Bayern_effects.zq"},
                 0,
                 3,
                 0,
                 false},
        DiskCase{"OnWithOneLeftInactive",
                 1,
                 {"Bayern_01.bgl", "Bayern_02.zq", "Bayern_effects.bgl"},
                 2,
                 1,
                 0,
                 true},
        DiskCase{"OffWithOneLeftActive",
                 0,
                 {"Bayern_01.zq", "Bayern_02.BGL", "Bayern_effects.zq"},
                 1,
                 2,
                 0,
                 true},
        DiskCase{"OnWithNoneFound", 1, {"Bayern.gif", "Bayern_01.bgl.bak"}, 0, 0, 3, true},
        DiskCase{"OffWithNoneFound", 0, {}, 0, 0, 3, true},
        DiskCase{"AMissingFileAloneIsNoDisagreement",
                 1,
                 {"Bayern_01.bgl", "Bayern_02.bgl"},
                 2,
                 0,
                 1,
                 false},
        DiskCase{"AFileInBothFormsCountsTwice",
                 1,
                 {"Bayern_01.bgl", "Bayern_01.zq", "Bayern_02.bgl", "Bayern_effects.bgl"},
                 3,
                 1,
                 0,
                 true},
        DiskCase{"AnyOtherFlagWantsTheFilesOff",
                 2,
                 {"Bayern_01.bgl", "Bayern_02.bgl", "Bayern_effects.bgl"},
                 3,
                 0,
                 0,
                 true},
        DiskCase{"LetterCaseDoesNotMatter",
                 0,
                 {"BAYERN_01.ZQ", "bayern_02.zq", "Bayern_Effects.Zq"},
                 0,
                 3,
                 0,
                 false}),
    [](const ::testing::TestParamInfo<DiskCase>& c) { return std::string(c.param.what); });

// Bayern_02 and Bayern_effects exist both as .bgl and .zq, the latter with an upper-case ending,
// so bothNames holds their list positions 1 and 2; the reported folder is the stored one, not the
// doubled-separator form.
TEST(SceneryOnDisk, EntriesUnderBothNamesAreNamedAndTheFolderIsShownWithOneSeparator) {
    TempFolder product;
    for (const char* name : {"Bayern_01.bgl", "Bayern_02.bgl", "Bayern_02.zq", "Bayern_effects.zq",
                             "Bayern_effects.BGL"}) {
        WriteBytes(product.path() / name, name);
    }
    ManagerState state;
    state.ProductFolder = product.WithSeparator();
    const AreaOnDisk disk = CheckSceneryOnDisk(state)[kBY];
    EXPECT_EQ(disk.bothNames, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(disk.folder, product.WithSeparator()) << "not the doubled one the renames use";
}

// A directory carrying a file's name is not counted, so all three files stay absent.
TEST(SceneryOnDisk, AFolderNamedLikeASceneryFileIsNoFile) {
    TempFolder product;
    fs::create_directory(product.path() / "Bayern_01.bgl");
    ManagerState state;
    state.ProductFolder = product.WithSeparator();
    const AreaOnDisk disk = CheckSceneryOnDisk(state)[kBY];
    EXPECT_EQ(disk.active, 0u);
    EXPECT_EQ(disk.absent, 3u);
}

// A folder of a lone separator counts as never set; an add-on folder pointing at a subfolder that
// doesn't exist counts as set but not found and keeps its stored text. With no folder set, flag 0
// agrees and flag 1 disagrees; a set folder that is missing disagrees with either flag.
TEST(SceneryOnDisk, FolderNeverSetOrMissing) {
    const char sep = settings::PathSeparator();
    TempFolder root;
    ManagerState state;
    state.ProductFolder = std::string(1, sep);
    for (std::string& folder : state.AddonFolder) {
        folder = std::string(1, sep);
    }
    state.AddonFolder[AddonNumber(kVD2)] = (root.path() / "gone").string() + sep;

    const SceneryOnDisk disk = CheckSceneryOnDisk(state);

    EXPECT_FALSE(disk[kBY].folderSet);
    EXPECT_FALSE(DisagreesWithFlag(disk[kBY], 0)) << "nothing there, nothing wanted";
    EXPECT_TRUE(DisagreesWithFlag(disk[kBY], 1)) << "wanted on with no folder to find it in";
    EXPECT_TRUE(disk[kVD2].folderSet);
    EXPECT_FALSE(disk[kVD2].folderFound);
    EXPECT_EQ(disk[kVD2].folder, (root.path() / "gone").string() + sep);
    EXPECT_TRUE(DisagreesWithFlag(disk[kVD2], 0));
    EXPECT_TRUE(DisagreesWithFlag(disk[kVD2], 1));
}

// Every add-on folder points at one folder where VD2 finds one active and one inactive file beside
// a Bavarian file; the product folder holds none of Bavaria's files, so Bavaria's active count
// stays 0, and VD2's absent count is the rest of its list.
TEST(SceneryOnDisk, EachAreaLooksInItsOwnFolderUnderItsOwnEndings) {
    TempFolder product;
    TempFolder vd2;
    WriteBytes(product.path() / "Heidepark.BGL", "");
    WriteBytes(vd2.path() / "Heidepark.bgl", "");
    WriteBytes(vd2.path() / "V402-099 Sylt.zq", "");
    WriteBytes(vd2.path() / "Bayern_01.bgl", "");
    ManagerState state;
    state.ProductFolder = product.WithSeparator();
    for (std::string& folder : state.AddonFolder) {
        folder = vd2.WithSeparator();
    }

    const SceneryOnDisk disk = CheckSceneryOnDisk(state);

    EXPECT_EQ(disk[kVD2].active, 1u);
    EXPECT_EQ(disk[kVD2].inactive, 1u);
    EXPECT_EQ(disk[kVD2].absent, AreaFileList(kVD2).size() - 2);
    EXPECT_EQ(disk[kBY].active, 0u) << "a state's file in an add-on folder is not the state's";
}

}  // namespace
}  // namespace quorvel::manager
