// The fallbacks for file systems without a no-replace rename, tried on this
// one directly.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "base/unique_fd.h"
#include "manager/core/rename_no_replace.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

using RenameFunction = int (*)(int, const char*, const char*);

// The members are built in declaration order, so the folder exists before it is opened as a
// directory descriptor for the relative names.
class NoReplaceRename : public ::testing::TestWithParam<RenameFunction> {
  protected:
    TempFolder folder;
    base::UniqueFd fd{::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
};

// Each function takes the directory descriptor and two names in it, and returns 0 on success.
TEST_P(NoReplaceRename, MovesTheFileToAFreeName) {
    WriteBytes(folder.path() / "a.bgl", "content");
    EXPECT_EQ(GetParam()(fd.get(), "a.bgl", "a.zq"), 0);
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"a.zq"}));
    EXPECT_EQ(ReadBytes(folder.path() / "a.zq"), "content");
}

// An existing target gives EEXIST, and both files keep their contents.
TEST_P(NoReplaceRename, NeverReplacesAnExistingName) {
    WriteBytes(folder.path() / "a.bgl", "active");
    WriteBytes(folder.path() / "a.zq", "inactive");
    EXPECT_EQ(GetParam()(fd.get(), "a.bgl", "a.zq"), EEXIST);
    EXPECT_EQ(ReadBytes(folder.path() / "a.bgl"), "active");
    EXPECT_EQ(ReadBytes(folder.path() / "a.zq"), "inactive");
}

// A missing source gives ENOENT and creates nothing.
TEST_P(NoReplaceRename, AMissingSourceIsReported) {
    EXPECT_EQ(GetParam()(fd.get(), "a.bgl", "a.zq"), ENOENT);
    EXPECT_TRUE(NamesIn(folder.path()).empty());
}

// The three ways must keep the same contract on this file system.
INSTANTIATE_TEST_SUITE_P(Ways, NoReplaceRename,
                         ::testing::Values(&RenameNoReplace, &RenameByLink, &RenameAfterCheck));

}  // namespace
}  // namespace quorvel::manager
