/*
 * Tests how a chosen add-on folder is checked: HoldsFilesOf asks a platform lookup built for the
 * scenery endings whether the folder holds any file of the add-on's list, plus the warning and
 * button texts shown when it holds none.
 */
#include "manager/core/folder_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "manager/core/area_files.h"
#include "manager/core/catalogue.h"
#include "manager/core/folder_chooser.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

const std::size_t kVD1 = *AreaIndex("VD1");
const std::size_t kVD2 = *AreaIndex("VD2");

// Name of the area's file at that list position with the given ending; at() throws for a position
// past the list.
std::string FileOf(std::size_t area, std::size_t index, std::string_view ending) {
    const FileEntry& entry = AreaFileList(area).at(index);
    return entry.baseName + std::string(ending);
}

struct HoldsCase {
    const char* what;
    std::vector<std::string> files;
    bool holds;
};

// The folder of the real platform lookup, as the window asks it.
TEST(HoldsFilesOf, AnyOfTheAddonsFilesActiveOrNotMakesItsFolder) {
    // The last entry alone must also count, so the whole list is searched, not only its first
    // file.
    const std::string last = FileOf(kVD1, AreaFileList(kVD1).size() - 1, ".bgl");
    // One VD1 file in either ending and any letter case is enough; VD2's files or another ending
    // are not.
    const HoldsCase cases[] = {
        {"an empty folder", {}, false},
        {"Valdora 2's folder", {FileOf(kVD2, 0, ".bgl"), FileOf(kVD2, 1, ".zq")}, false},
        {"its first file on", {FileOf(kVD1, 0, ".bgl")}, true},
        {"its last file alone", {last}, true},
        {"a file switched off", {FileOf(kVD1, 3, ".zq")}, true},
        {"a file in other letters", {FileOf(kVD1, 0, ".BGL")}, true},
        {"another ending", {FileOf(kVD1, 0, ".txt")}, false},
    };
    for (const HoldsCase& c : cases) {
        testkit::TempFolder folder;
        for (const std::string& file : c.files) {
            testkit::WriteBytes(folder.File(file), "x");
        }
        const auto lookup = MakePlatformLookup(kSceneryEndings);
        EXPECT_EQ(HoldsFilesOf(kVD1, folder.WithSeparator(), *lookup), c.holds) << c.what;
    }
}

// A folder that doesn't exist yields false rather than an error.
TEST(HoldsFilesOf, AMissingFolderHoldsNone) {
    testkit::TempFolder folder;
    const auto lookup = MakePlatformLookup(kSceneryEndings);
    EXPECT_FALSE(HoldsFilesOf(kVD1, (folder.path() / "gone" / "").string(), *lookup));
}

// Only the add-on name, the folder and one key phrase are checked in each language, not the full
// wording.
TEST(WrongFolderText, NamesTheAddonAndTheFolderInBothLanguages) {
    for (const bool german : {true, false}) {
        const std::string text = WrongFolderText("Valdora 1", "/x/Valdora2/Scenery/", german);
        EXPECT_NE(text.find("Valdora 1"), std::string::npos) << text;
        EXPECT_NE(text.find("/x/Valdora2/Scenery/"), std::string::npos) << text;
        EXPECT_NE(text.find(german ? "keine Datei" : "none of the files"), std::string::npos)
            << text;
    }
    EXPECT_EQ(ChooseAgainCaption(true), "Anderen Ordner wählen");
    EXPECT_EQ(UseAnywayCaption(false), "Use it anyway");
}

}  // namespace
}  // namespace quorvel::manager
