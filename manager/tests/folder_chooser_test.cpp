#include "manager/core/folder_chooser.h"

#include <gtest/gtest.h>

#include <ostream>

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

TEST(SceneryFolder, UsesThePlatformSeparatorByDefault) {
    const char sep = settings::PathSeparator();
    const std::string chosen = std::string("a") + sep + "b";
    EXPECT_EQ(SceneryFolderFor(chosen), chosen + sep + "Scenery" + sep);
}

TEST(ChooserTitle, OnlyExactlyDeIsGerman) {
    EXPECT_EQ(ChooserTitle("de"), "Bitte Scenery Ordner ausw\xC3\xA4hlen");
    for (const char* code : {"", "en", "DE", "English"}) {
        EXPECT_EQ(ChooserTitle(code), "Please Choose Scenery Folder") << code;
    }
}

}  // namespace
}  // namespace quorvel::manager
