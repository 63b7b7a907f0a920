/*
 * Tests how the configuration path is built: the folder taken from an executable's path,
 * config.ini joined to that folder, a cache that asks its folder supplier once even when threads
 * call it together, and the real path next to the test binary.
 */
#include "settings/config_path.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "settings/settings.h"

namespace quorvel::settings {
namespace {

// The separator stays only for a drive root or the POSIX root; a network share's folder ends
// without one.
TEST(ConfigPath, TheFolderOfAnExecutableKeepsItsSeparatorOnlyAtARoot) {
    struct Case {
        std::string_view executable;
        char separator;
        std::string_view folder;
    };
    const Case cases[] = {
        {"C:\\Games\\Manager\\QuorvelManager.exe", '\\', "C:\\Games\\Manager"},
        {"D:\\QuorvelManager.exe", '\\', "D:\\"},
        {"\\\\server\\share\\Q.exe", '\\', "\\\\server\\share"},
        {"/opt/quorvel/manager", '/', "/opt/quorvel"},
        {"/manager", '/', "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOfExecutable(c.executable, c.separator), c.folder);
    }
}

TEST(ConfigPath, LiesInTheProgramFolderWithoutADoubledSeparator) {
    struct Case {
        std::string_view folder;
        char separator;
        std::string_view path;
    };
    const Case cases[] = {
        {"C:\\Games\\Manager", '\\', "C:\\Games\\Manager\\config.ini"},
        {"D:\\", '\\', "D:\\config.ini"},
        {"/opt/quorvel", '/', "/opt/quorvel/config.ini"},
        {"/", '/', "/config.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigPathInFolder(c.folder, c.separator), c.path);
    }
}

TEST(ConfigPath, AsksForTheFolderOnceWhateverTheNumberOfCalls) {
    // Atomic because the supplier may run on any of the four threads.
    std::atomic<int> asked{0};
    ConfigPathCache cache(
        [&asked] {
            ++asked;
            return std::string("/opt/quorvel");
        },
        '/');
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&cache] { EXPECT_EQ(cache.Path(), "/opt/quorvel/config.ini"); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(cache.Path(), "/opt/quorvel/config.ini");
    EXPECT_EQ(asked.load(), 1);
}

TEST(ConfigPath, IsConfigIniBesideTheRunningExecutable) {
    const std::string path = ConfigFilePath();
    EXPECT_EQ(ConfigFilePath(), path);
    // Built from a UTF-8 string type so that the path's bytes are read as UTF-8 whatever the
    // narrow encoding is.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    EXPECT_EQ(file.filename(), "config.ini");
    const auto folder = file.parent_path();
    // The test binary's name ends in .exe only on Windows, so either name shows the folder is the
    // executable's.
    EXPECT_TRUE(std::filesystem::exists(folder / "settings_tests") ||
                std::filesystem::exists(folder / "settings_tests.exe"))
        << path;
}

}  // namespace
}  // namespace quorvel::settings
