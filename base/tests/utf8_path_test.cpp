/*
 * Checks, for each name in kNames, that Utf8ToPath and PathToUtf8 carry a folder name between
 * UTF-8 text and the file system unchanged. Each run gets its own randomly named folder under the
 * temporary directory from SetUp, and TearDown removes it with everything in it. The test compares
 * the path's UTF-16 form, makes and writes into the folder, finds the file again through a path
 * rebuilt from UTF-8 text, then lists the folder and converts both ways.
 */
#include "base/utf8_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace quorvel::base {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    std::string utf8;
    std::u16string utf16;  // what the platform's wide functions are given
};

const NameCase kNames[] = {
    {"Quorvel", u"Quorvel"},
    {"Fl\xC3\xBCge \xC3\x84rger", u"Fl\u00FCge \u00C4rger"},
    {"\xC3\x9F\xC3\xA9\xE2\x82\xAC", u"\u00DF\u00E9\u20AC"},
    {"\xF0\x9F\x9B\xA9", u"\U0001F6E9"},  // beyond one UTF-16 unit
};

class Utf8PathTest : public ::testing::TestWithParam<NameCase> {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("quorvel-utf8-path-" + std::to_string(std::random_device{}()));
        fs::create_directory(root_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing, so a leftover folder
        // can't fail the test.
        fs::remove_all(root_, ignored);
    }
    fs::path root_;
};

// A program folder such as "C:\Flüge\Quorvel": made, written into, found and
// listed under the name its UTF-8 text gives.
TEST_P(Utf8PathTest, NamesTheFolderItsTextSays) {
    const NameCase& c = GetParam();
    const fs::path folder = root_ / Utf8ToPath(c.utf8);
    EXPECT_EQ(Utf8ToPath(c.utf8).u16string(), c.utf16);
    ASSERT_TRUE(fs::create_directory(folder));
    std::ofstream(folder / "config.ini") << "[Sprache]\n";
    EXPECT_TRUE(fs::exists(Utf8ToPath(PathToUtf8(root_) + "/" + c.utf8 + "/config.ini")));
    const fs::directory_iterator listed(root_);
    // root_ is new and holds only the one folder made above, so the first entry listed is that
    // folder.
    ASSERT_NE(listed, fs::directory_iterator());
    EXPECT_EQ(PathToUtf8(listed->path().filename()), c.utf8);
    EXPECT_EQ(PathToUtf8(Utf8ToPath(c.utf8)), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Names, Utf8PathTest, ::testing::ValuesIn(kNames),
                         [](const auto& tested) { return "Name" + std::to_string(tested.index); });

}  // namespace
}  // namespace quorvel::base
