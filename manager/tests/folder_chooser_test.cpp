/*
 * Tests the pure path steps of choosing a scenery folder: SceneryFolderFor turns the chosen folder
 * into the stored scenery folder, ChooserTitle picks the dialog title by language code, and
 * NearestExistingFolder finds where the dialog can open, with the file system replaced by a set of
 * folders.
 */
#include "manager/core/folder_chooser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace quorvel::manager {
namespace {

struct FolderCase {
    const char* chosen;
    char sep;
    const char* stored;
};

void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.chosen;
}

class SceneryFolder : public ::testing::TestWithParam<FolderCase> {};

// The result ends in a Scenery component and a separator; a chosen folder whose last name is
// exactly "Scenery", with or without a trailing separator, is kept rather than nested, while
// "/srv/MyScenery" gets one appended since the whole name must match.
TEST_P(SceneryFolder, EndsInSceneryAndASeparator) {
    EXPECT_EQ(SceneryFolderFor(GetParam().chosen, GetParam().sep), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    ChosenFolders, SceneryFolder,
    ::testing::Values(
        FolderCase{R"(D:\Addons\Area1)", '\\', R"(D:\Addons\Area1\Scenery\)"},
        FolderCase{R"(D:\Addons\Area1\Scenery)", '\\', R"(D:\Addons\Area1\Scenery\)"},
        FolderCase{R"(D:\Addons\Area1\Scenery\)", '\\', R"(D:\Addons\Area1\Scenery\)"},
        // Letter case counts: a small "scenery" is not the scenery folder.
        FolderCase{R"(D:\Addons\Area1\scenery)", '\\', R"(D:\Addons\Area1\scenery\Scenery\)"},
        // A drive root already ends in a separator and gets a second one.
        FolderCase{R"(D:\)", '\\', R"(D:\\Scenery\)"},
        FolderCase{"/srv/addons/area1", '/', "/srv/addons/area1/Scenery/"},
        FolderCase{"/srv/addons/area1/Scenery", '/', "/srv/addons/area1/Scenery/"},
        FolderCase{"/srv/MyScenery", '/', "/srv/MyScenery/Scenery/"}));

// Without a separator argument the platform's separator is used, both before and after Scenery.
TEST(SceneryFolder, UsesThePlatformSeparatorByDefault) {
    const char sep = settings::PathSeparator();
    const std::string chosen = std::string("a") + sep + "b";
    EXPECT_EQ(SceneryFolderFor(chosen), chosen + sep + "Scenery" + sep);
}

// Only the exact code "de" gives German; upper case or a longer name falls back to English.
TEST(ChooserTitle, OnlyExactlyDeIsGerman) {
    EXPECT_EQ(ChooserTitle("de"), "Bitte Scenery Ordner auswählen");
    for (const char* code : {"", "en", "DE", "English"}) {
        EXPECT_EQ(ChooserTitle(code), "Please Choose Scenery Folder") << code;
    }
}

struct NearestCase {
    const char* folder;
    char sep;
    const char* opensAt;
};

// Each folder climbs one level at a time until the predicate accepts one, passing over doubled
// separators; when no ancestor exists, as on a missing drive, a relative path or an empty one, the
// result is empty.
TEST(NearestExistingFolder, ClimbsToTheNearestFolderThatExists) {
    const std::set<std::string> existing = {"D:\\", "D:\\Addons\\", "/", "/srv/",
                                            "/srv/a/Scenery/"};
    const auto isFolder = [&existing](const std::string& folder) {
        return existing.count(folder) > 0;
    };
    const NearestCase cases[] = {
        {"/srv/a/Scenery/", '/', "/srv/a/Scenery/"},
        {"/srv/gone/Scenery/", '/', "/srv/"},
        {"/srv/a/Scenery/deeper/still/", '/', "/srv/a/Scenery/"},
        {"D:\\Addons\\Area1\\Scenery\\", '\\', "D:\\Addons\\"},
        {"D:\\Addons\\\\Area1\\Scenery\\", '\\', "D:\\Addons\\"},
        {"E:\\Games\\Scenery\\", '\\', ""},  // another drive that isn't there
        {"relative/name/", '/', ""},
        {"", '/', ""},
    };
    for (const NearestCase& c : cases) {
        EXPECT_EQ(NearestExistingFolder(c.folder, isFolder, c.sep), c.opensAt) << c.folder;
    }
}

}  // namespace
}  // namespace quorvel::manager
