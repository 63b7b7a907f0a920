// Where the file system lacks a no-replace rename, the renamer links the new
// name and then drops the old one. A run killed between the two leaves two
// names of one file; the next run must finish it, or the scenery would stay
// active whatever its flag.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "base/unique_fd.h"
#include "manager/core/rename_no_replace.h"
#include "manager/core/renamer.h"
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

struct TwoNames {
    const char* name;
    const char* file;    // written first
    const char* second;  // a hard link to it, or a file of its own
    bool sameFile;
    const char* from;
    const char* to;
    std::optional<RenameError> expected;  // nothing: the rename succeeds
    Names left;
};

[[maybe_unused]] void PrintTo(const TwoNames& tested, std::ostream* out) {
    *out << tested.name;
}

class TwoNamesTest : public ::testing::TestWithParam<TwoNames> {};

TEST_P(TwoNamesTest, OneFileEndsUnderTheNameAskedForTwoFilesStay) {
    const TwoNames& c = GetParam();
    TempFolder folder;
    WriteBytes(folder.path() / c.file, "scenery");
    if (c.sameFile) {
        fs::create_hard_link(folder.path() / c.file, folder.path() / c.second);
    } else {
        WriteBytes(folder.path() / c.second, "other scenery");
    }
    const auto renamer = MakePlatformRenamer();
    const auto result =
        renamer->Rename((folder.path() / c.from).string(), (folder.path() / c.to).string());
    ASSERT_EQ(result.ok(), !c.expected);
    if (c.expected) {
        EXPECT_EQ(result.error().code, *c.expected);
    }
    EXPECT_EQ(NamesIn(folder.path()), c.left);
    if (c.sameFile) {
        EXPECT_EQ(ReadBytes(folder.path() / *c.left.begin()), "scenery");
    } else {
        EXPECT_EQ(ReadBytes(folder.path() / c.file), "scenery");
    }
    for (const std::string& name : c.left) {
        EXPECT_EQ(fs::hard_link_count(folder.path() / name), 1u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Renames, TwoNamesTest,
    ::testing::Values(
        TwoNames{
            "LinkedSwitchedOff", "a.bgl", "a.zq", true, "a.bgl", "a.zq", std::nullopt, {"a.zq"}},
        TwoNames{
            "LinkedSwitchedOn", "a.zq", "a.bgl", true, "a.zq", "a.bgl", std::nullopt, {"a.bgl"}},
        TwoNames{"LinkedInOtherLetterCases", "A.ZQ", "a.BGL", true, "a.zq", "a.Bgl", std::nullopt,
                 Names{"a.BGL"}},
        TwoNames{"DifferentFilesSwitchedOff", "a.bgl", "a.zq", false, "a.bgl", "a.zq",
                 RenameError::TargetExists, Names{"a.bgl", "a.zq"}},
        TwoNames{"DifferentFilesSwitchedOn", "a.bgl", "a.zq", false, "a.zq", "a.bgl",
                 RenameError::TargetExists, Names{"a.bgl", "a.zq"}}),
    [](const ::testing::TestParamInfo<TwoNames>& tested) {
        return std::string(tested.param.name);
    });

// A process switches a file to and fro by link and unlink and is killed at a
// seeded random moment; a run of the renamer afterwards, either way, must
// leave the file under the one name its flag asks for.
TEST(KilledLinkRename, TheNextRunFinishesIt) {
    TempFolder folder;
    WriteBytes(folder.path() / "a.bgl", "scenery");
    const base::UniqueFd fd(::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(fd.valid());
    std::mt19937 random(13);
    std::uniform_int_distribution<int> lifetime(0, 20);
    int halfDone = 0;
    for (int round = 0; round < 24 && !HasFailure(); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                RenameByLink(fd.get(), "a.bgl", "a.zq");
                RenameByLink(fd.get(), "a.zq", "a.bgl");
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(lifetime(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        halfDone += NamesIn(folder.path()).size() == 2 ? 1 : 0;
        const bool on = round % 2 == 0;
        const std::string active = (folder.path() / "a.bgl").string();
        const std::string inactive = (folder.path() / "a.zq").string();
        const auto renamer = MakePlatformRenamer();
        (void)(on ? renamer->Rename(inactive, active) : renamer->Rename(active, inactive));
        const std::string wanted = on ? "a.bgl" : "a.zq";
        ASSERT_EQ(NamesIn(folder.path()), (Names{wanted})) << "round " << round;
        EXPECT_EQ(ReadBytes(folder.path() / wanted), "scenery");
    }
    EXPECT_GT(halfDone, 0) << "no kill fell between link and unlink";
}

}  // namespace
}  // namespace quorvel::manager
