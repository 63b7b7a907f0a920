/*
 * Checks that DisplayPath collapses runs of separators, slash or backslash, to one, while a path
 * starting with a pair keeps that pair.
 */
#include "manager/core/display_path.h"

#include <gtest/gtest.h>

namespace quorvel::manager {
namespace {

struct PathCase {
    const char* path;
    const char* shown;
};

// Empty, lone-separator and separator-free paths come back unchanged.
TEST(DisplayPath, ShowsOneSeparatorWhereTheFileSystemReadsOne) {
    const PathCase cases[] = {
        {"D:\\Q\\Scenery\\\\Bayern_01.bgl", "D:\\Q\\Scenery\\Bayern_01.bgl"},
        {"/q/Scenery//Bayern_01.bgl", "/q/Scenery/Bayern_01.bgl"},
        {"D:\\\\\\x", "D:\\x"},
        {"\\\\server\\share\\\\f.bgl",
         "\\\\server\\share\\f.bgl"},  // a network path keeps its pair
        {"//Scenery/", "//Scenery/"},
        {"\\", "\\"},
        {"", ""},
        {"plain", "plain"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(DisplayPath(c.path), c.shown) << c.path;
    }
}

}  // namespace
}  // namespace quorvel::manager
