/*
 * Tests the renamer from MakePlatformRenamer on real files. Source names are matched in any letter
 * case, and the file ends under the name asked for. A target that exists in any letter case, even
 * as a folder, is never replaced. A missing file or folder fails without changing anything. Each
 * test runs twice through the Told parameter, once with no endings and once with the scenery
 * endings, and expects the same results.
 */
#include "manager/core/renamer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>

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

// The endings handed to the renamer in the second run.
constexpr std::array<std::string_view, 2> kScenery{".bgl", ".zq"};

// Every case runs with a renamer told nothing and with one told the scenery
// endings: what a rename does must not depend on it.
struct Told {
    const char* name;
    // This span is empty in the run that tells nothing.
    std::span<const std::string_view> endings;
};

class PlatformRenamer : public ::testing::TestWithParam<Told> {
  protected:
    std::string PathOf(const std::string& name) const { return (folder.path() / name).string(); }
    RenameResult Rename(const std::string& from, const std::string& to) {
        return renamer->Rename(PathOf(from), PathOf(to));
    }

    TempFolder folder;
    // A new renamer per test, built with this run's endings; it is used after the folder member
    // exists.
    std::unique_ptr<Renamer> renamer = MakePlatformRenamer(GetParam().endings);
};

// The file is found as Area_01.BGL, but it ends under the exact name asked for.
TEST_P(PlatformRenamer, RenamesAFileFoundInAnyLetterCase) {
    WriteBytes(folder.path() / "Area_01.BGL", "scenery");
    EXPECT_TRUE(Rename("area_01.bgl", "area_01.zq").ok());
    EXPECT_EQ(NamesIn(folder.path()), (Names{"area_01.zq"}));
    EXPECT_EQ(ReadBytes(folder.path() / "area_01.zq"), "scenery");
}

// The same renamer object must see its own earlier rename: "A.ZQ" has to find the file it just
// created as "a.zq".
TEST_P(PlatformRenamer, RenamesBackWhatItRenamedEarlierInTheSameRun) {
    WriteBytes(folder.path() / "a.bgl", "scenery");
    EXPECT_TRUE(Rename("a.bgl", "a.zq").ok());
    EXPECT_TRUE(Rename("A.ZQ", "A.BGL").ok());
    EXPECT_EQ(NamesIn(folder.path()), (Names{"A.BGL"}));
}

// Each letter case gets its own folder and a fresh renamer, so nothing carries over from the
// previous one.
TEST_P(PlatformRenamer, NeverReplacesATargetInAnyLetterCase) {
    for (const char* existing : {"a.zq", "A.ZQ", "a.Zq"}) {
        TempFolder own;
        WriteBytes(own.path() / "a.bgl", "active");
        WriteBytes(own.path() / existing, "inactive");
        const auto fresh = MakePlatformRenamer(GetParam().endings);
        const auto result =
            fresh->Rename((own.path() / "a.bgl").string(), (own.path() / "a.zq").string());
        EXPECT_EQ(result.error().code, RenameError::TargetExists) << existing;
        EXPECT_EQ(ReadBytes(own.path() / "a.bgl"), "active");
        EXPECT_EQ(ReadBytes(own.path() / existing), "inactive");
    }
}

// In a missing folder, only the failure is checked, not which error it reports.
TEST_P(PlatformRenamer, AMissingFileOrFolderFailsWithoutChangingAnything) {
    WriteBytes(folder.path() / "other.bgl", "x");
    EXPECT_EQ(Rename("a.bgl", "a.zq").error().code, RenameError::SourceMissing);
    const std::string missing = (folder.path() / "missing").string();
    EXPECT_FALSE(
        renamer
            ->Rename((fs::path(missing) / "a.bgl").string(), (fs::path(missing) / "a.zq").string())
            .ok());
    EXPECT_EQ(NamesIn(folder.path()), (Names{"other.bgl"}));
}

// A directory under the source name must fail the rename and stay where it is.
TEST_P(PlatformRenamer, LeavesAFolderNamedLikeAFileAlone) {
    fs::create_directory(folder.path() / "a.bgl");
    EXPECT_FALSE(Rename("a.bgl", "a.zq").ok());
    EXPECT_TRUE(fs::is_directory(folder.path() / "a.bgl"));
    EXPECT_FALSE(fs::exists(folder.path() / "a.zq"));
}

// The directory "A.ZQ" blocks "a.zq", and the source stays a regular file.
TEST_P(PlatformRenamer, AFolderNamedLikeTheTargetCountsAsExisting) {
    WriteBytes(folder.path() / "a.bgl", "x");
    fs::create_directory(folder.path() / "A.ZQ");
    EXPECT_EQ(Rename("a.bgl", "a.zq").error().code, RenameError::TargetExists);
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "a.bgl"));
}

// The 50 texture files are matched from ".BMP" to their real ".bmp". SCENERY_8.ZQ blocks
// scenery_8, and since renames add no names, the total stays at 3003.
TEST_P(PlatformRenamer, MatchesNamesAmongThousandsOfOthers) {
    constexpr int kOthers = 3000;
    for (int i = 0; i < kOthers; ++i) {
        WriteBytes(folder.path() / ("Texture_" + std::to_string(i) + ".bmp"), "");
    }
    WriteBytes(folder.path() / "Scenery_7.BGL", "seven");
    WriteBytes(folder.path() / "Scenery_8.bgl", "eight");
    WriteBytes(folder.path() / "SCENERY_8.ZQ", "eight off");
    for (int i = 0; i < 50; ++i) {
        const std::string name = "texture_" + std::to_string(i);
        EXPECT_TRUE(Rename(name + ".BMP", name + ".zq").ok()) << name;
    }
    EXPECT_TRUE(Rename("scenery_7.bgl", "scenery_7.zq").ok());
    EXPECT_EQ(Rename("scenery_8.bgl", "scenery_8.zq").error().code, RenameError::TargetExists);
    EXPECT_EQ(ReadBytes(folder.path() / "scenery_7.zq"), "seven");
    EXPECT_EQ(NamesIn(folder.path()).size(), kOthers + 3u);
}

// The rename must succeed through two separators in a row.
TEST_P(PlatformRenamer, ADoubledSeparatorNamesTheSameFolder) {
    WriteBytes(folder.path() / "a.bgl", "x");
    const std::string doubled = folder.path().string() +
                                static_cast<char>(fs::path::preferred_separator) +
                                static_cast<char>(fs::path::preferred_separator);
    EXPECT_TRUE(renamer->Rename(doubled + "a.bgl", doubled + "a.zq").ok());
    EXPECT_EQ(NamesIn(folder.path()), (Names{"a.zq"}));
}

// Names that merely resemble scenery names, in other letter cases: a
// renamer reading scenery names ahead must neither take them for the file
// asked for nor miss the real one among them.
TEST_P(PlatformRenamer, NamesResemblingSceneryNamesAreNotTakenForThem) {
    // Seven decoys plus azq.Bgl make 8 names. "a.bgl" is matched by none of them. "AZQ.BGL" finds
    // azq.Bgl, and "A.ZQ" is free because A.ZQQ is not it. The total stays 8.
    for (const char* other : {"a.bgl.bak", "A.BGLX", "a.bg", "A.ZQQ", "a.zq.old", "abgl", "azq"}) {
        WriteBytes(folder.path() / other, other);
    }
    WriteBytes(folder.path() / "azq.Bgl", "scenery");
    EXPECT_EQ(Rename("a.bgl", "a.zq").error().code, RenameError::SourceMissing);
    EXPECT_TRUE(Rename("AZQ.BGL", "A.ZQ").ok());
    EXPECT_EQ(ReadBytes(folder.path() / "A.ZQ"), "scenery");
    EXPECT_EQ(NamesIn(folder.path()).size(), 8u);
}

// A name of another ending is still matched in any letter case, never
// replaced, and renames made before it was asked about stay known.
TEST_P(PlatformRenamer, NamesOfOtherEndingsBehaveLikeSceneryNames) {
    // Trace: a.bgl goes to a.zq and then to a.old. a.old to a.txt fails because A.TXT exists.
    // a.txt to A.OLD fails because a.old exists. README.DOC goes to readme.new, so readme.doc is
    // then missing. A.OLD goes back to a.bgl.
    WriteBytes(folder.path() / "a.bgl", "scenery");
    WriteBytes(folder.path() / "A.TXT", "notes");
    WriteBytes(folder.path() / "Readme.Doc", "readme");
    EXPECT_TRUE(Rename("a.bgl", "a.zq").ok());
    EXPECT_TRUE(Rename("A.ZQ", "a.old").ok());
    EXPECT_EQ(Rename("a.old", "a.txt").error().code, RenameError::TargetExists);
    EXPECT_EQ(Rename("a.txt", "A.OLD").error().code, RenameError::TargetExists);
    EXPECT_TRUE(Rename("README.DOC", "readme.new").ok());
    EXPECT_EQ(Rename("readme.doc", "readme.zq").error().code, RenameError::SourceMissing);
    EXPECT_TRUE(Rename("A.OLD", "a.bgl").ok());
    EXPECT_EQ(NamesIn(folder.path()), (Names{"A.TXT", "a.bgl", "readme.new"}));
    EXPECT_EQ(ReadBytes(folder.path() / "a.bgl"), "scenery");
    EXPECT_EQ(ReadBytes(folder.path() / "A.TXT"), "notes");
}

// Each test runs with both Told values; the test names come from the Told names.
INSTANTIATE_TEST_SUITE_P(AnyEndings, PlatformRenamer,
                         ::testing::Values(Told{"TellingNothing", {}},
                                           Told{"TellingSceneryEndings", kScenery}),
                         [](const ::testing::TestParamInfo<Told>& told) {
                             return std::string(told.param.name);
                         });

}  // namespace
}  // namespace quorvel::manager
