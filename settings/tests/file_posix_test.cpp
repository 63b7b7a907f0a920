// The POSIX writer's promises beyond the format: a refused write changes
// nothing, a killed writer never leaves a torn file, and writers running at
// the same time never lose each other's entries.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "settings/profile_text.h"
#include "settings/settings.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::settings {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

class PosixWriter : public testing::Test {
  protected:
    TempFolder folder_;
    const std::string file_ = folder_.File("config.ini");
};

// Windows' read-only attribute stops every writer; a file without write
// permission bits stands for it here, so this holds even for the superuser.
TEST_F(PosixWriter, AReadOnlyFileIsRefusedAndStaysAsItWas) {
    const std::string before = "[CONFIG]\r\nBW=1\r\n";
    WriteBytes(file_, before);
    chmod(file_.c_str(), 0444);
    EXPECT_FALSE(MayWriteSettings(file_)) << "known before a write is tried";
    const WriteResult result = WriteSetting("CONFIG", "BW", "0", file_);
    EXPECT_EQ(result.error(), WriteResult::kRefused);
    EXPECT_TRUE(result.accessDenied());
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(ReadSetting("CONFIG", "BW", "", file_), "1");
}

TEST_F(PosixWriter, AFolderThatMayNotBeWrittenRefusesANewFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write into any folder; the folder-is-a-file "
                        "test covers a refused new file";
    }
    chmod(folder_.path().c_str(), 0555);
    EXPECT_FALSE(MayWriteSettings(file_));
    const WriteResult result = WriteSetting("CONFIG", "BW", "0", file_);
    EXPECT_EQ(result.error(), WriteResult::kRefused);
    EXPECT_TRUE(result.accessDenied());
    EXPECT_EQ(ReadBytes(file_), std::nullopt);
}

TEST_F(PosixWriter, AWriteKeepsThePermissionsAndEveryOtherByte) {
    const std::string before = "\xEF\xBB\xBF; note\n\n[CONFIG]\n  BW = 1 \n\n[PATH]\nVD1=x";
    WriteBytes(file_, before);
    chmod(file_.c_str(), 0640);
    ASSERT_TRUE(WriteSetting("CONFIG", "BW", "0", file_).ok());
    EXPECT_EQ(ReadBytes(file_), "\xEF\xBB\xBF; note\n\n[CONFIG]\nBW=0\n\n[PATH]\nVD1=x");
    struct stat info {};
    ASSERT_EQ(stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640U);
}

std::string Value(int generation) {
    return std::to_string(generation) + "-" +
           std::string(100000, static_cast<char>('a' + generation % 26));
}

// The file must hold the content of one whole write; returns its generation.
int WholeGeneration(const std::string& file) {
    const auto bytes = ReadBytes(file);
    if (!bytes) {
        ADD_FAILURE() << "config.ini vanished";
        return 0;
    }
    const int generation = std::atoi(LookUpProfileValue(*bytes, "S", "K", "", 64).c_str());
    const std::string whole = "[keep]\r\nx=1\r\n[S]\r\nK=" + Value(generation) + "\r\n";
    EXPECT_TRUE(*bytes == whole) << "a torn file of " << bytes->size() << " bytes";
    return generation;
}

// A process writes in a loop while this one reads the file, and is killed at
// a seeded random moment: every read, and the file left behind, must hold the
// content of one whole write.
TEST_F(PosixWriter, AKilledWriterLeavesTheOldOrTheNewFileNeverATornOne) {
    ASSERT_TRUE(WriteSetting("keep", "x", "1", file_).ok());
    ASSERT_TRUE(WriteSetting("S", "K", Value(0), file_).ok());
    std::mt19937 random(7);
    std::uniform_int_distribution<int> lifetime(0, 150);
    int generation = 0;
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int g = generation + 1;; ++g) {
                (void)WriteSetting("S", "K", Value(g), file_);
            }
        }
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetime(random));
        while (std::chrono::steady_clock::now() < end && !HasFailure()) {
            WholeGeneration(file_);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        generation = WholeGeneration(file_);
    }
}

// Processes that write their own keys at the same time: every key is there.
TEST_F(PosixWriter, WritersAtTheSameTimeLoseNoUpdate) {
    constexpr int kProcesses = 3;
    constexpr int kWrites = 60;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool ok = true;
            for (int i = 0; i < kWrites; ++i) {
                ok = WriteSetting("P" + std::to_string(p), "k" + std::to_string(i),
                                  std::to_string(i * 7), file_)
                         .ok() &&
                     ok;
            }
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int p = 0; p < kProcesses; ++p) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(ReadSetting("P" + std::to_string(p), "k" + std::to_string(i), "", file_),
                      std::to_string(i * 7))
                << p << " " << i;
        }
    }
}

}  // namespace
}  // namespace quorvel::settings
