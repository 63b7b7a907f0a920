/*
 * Tests ResolveProductFolder, which joins a stored relative folder to the program's folder using
 * the given separator, returns an absolute one as it is, and keeps an empty one empty.
 */
#include "manager/core/product_folder.h"

#include <gtest/gtest.h>

namespace quorvel::manager {
namespace {

struct Case {
    const char* stored;
    const char* resolved;
};

// A leading "." segment is dropped, and forward slashes become backslashes. A bare "." gives the
// program folder with a trailing separator, while ".." is kept as written. A drive letter, a
// leading separator or a share name counts as absolute.
TEST(ResolveProductFolder, ARelativeFolderLiesInTheProgramsFolderOnWindows) {
    const Case cases[] = {
        {"", ""},  // never set stays unset
        {"Scenery\\", "C:\\Games\\Quorvel\\Scenery\\"},
        {"Scenery", "C:\\Games\\Quorvel\\Scenery"},
        {".\\Scenery\\", "C:\\Games\\Quorvel\\Scenery\\"},
        {"./Scenery", "C:\\Games\\Quorvel\\Scenery"},
        {"Scenery/", "C:\\Games\\Quorvel\\Scenery\\"},
        {"Addon Scenery/Quorvel\\Scenery", "C:\\Games\\Quorvel\\Addon Scenery\\Quorvel\\Scenery"},
        {".", "C:\\Games\\Quorvel\\"},
        {"..\\Shared\\Scenery", "C:\\Games\\Quorvel\\..\\Shared\\Scenery"},
        {"D:\\Scenery\\", "D:\\Scenery\\"},  // absolute: as it is
        {"D:/Scenery", "D:/Scenery"},
        {"d:Scenery", "d:Scenery"},  // a drive's own current folder: left to the system
        {"\\Scenery", "\\Scenery"},
        {"/Scenery", "/Scenery"},
        {"\\\\server\\share\\Scenery", "\\\\server\\share\\Scenery"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveProductFolder(c.stored, "C:\\Games\\Quorvel", '\\'), c.resolved)
            << c.stored;
    }
    // A program folder that already ends in a separator does not get a second one.
    EXPECT_EQ(ResolveProductFolder("Scenery\\", "D:\\", '\\'), "D:\\Scenery\\")
        << "a program at a drive's root: one separator";
}

// With '/' as separator, stored backslashes become slashes, and "C:" is only part of a relative
// name.
TEST(ResolveProductFolder, ARelativeFolderLiesInTheProgramsFolderOnPosix) {
    const Case cases[] = {
        {"", ""},
        {"Scenery/", "/opt/quorvel/Scenery/"},
        {"./Scenery", "/opt/quorvel/Scenery"},
        {"/srv/scenery/", "/srv/scenery/"},
        {"C:Scenery", "/opt/quorvel/C:Scenery"},  // no drives here
        // The zip's config.ini comes from Windows.
        {"Scenery\\", "/opt/quorvel/Scenery/"},
        {".\\Scenery\\", "/opt/quorvel/Scenery/"},
        {"Addon Scenery\\Quorvel/Scenery", "/opt/quorvel/Addon Scenery/Quorvel/Scenery"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveProductFolder(c.stored, "/opt/quorvel", '/'), c.resolved) << c.stored;
    }
}

}  // namespace
}  // namespace quorvel::manager
