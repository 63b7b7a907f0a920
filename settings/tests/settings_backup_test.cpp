/*
 * Checks BackUpSettings on real files in a temporary folder. The settings file must be copied byte
 * for byte to the path BackupPathOf gives, beside it with ".bak" added, with no other file left
 * over. A missing settings file counts as success and leaves any old backup alone. A folder
 * standing in the backup's place makes the backup fail, again without a temporary file left
 * behind.
 */
#include "settings/settings_backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::settings {
namespace {

using testkit::ReadBytes;
using testkit::WriteBytes;

class SettingsBackup : public ::testing::Test {
  protected:
    // Counts every entry in the folder, files and folders alike, so a leftover temporary file
    // raises the count.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()));
    }

    testkit::TempFolder folder;
    // Members are initialised in declaration order, so folder exists before File is called here.
    std::string config = folder.File("config.ini");
    std::string backup = folder.File("config.ini.bak");
};

TEST_F(SettingsBackup, KeepsTheWholeFileByteForByteBesideIt) {
    const std::string bytes =
        "[CONFIG]\r\nBY=0\r\n[Sets]\r\nS\xFC"
        "den=BY\r\n";
    WriteBytes(config, bytes);
    ASSERT_TRUE(BackUpSettings(config).ok());
    EXPECT_EQ(BackupPathOf(config), backup);
    EXPECT_EQ(ReadBytes(backup), bytes);
    EXPECT_EQ(ReadBytes(config), bytes) << "the file itself untouched";
    EXPECT_EQ(FilesInFolder(), 2u) << "no temporary file left";
}

TEST_F(SettingsBackup, ALongerOldBackupIsReplacedWhole) {
    // The old backup is longer than the new content, so any of its tail left over would show.
    WriteBytes(backup, std::string(4096, 'x'));
    WriteBytes(config, "[CONFIG]\r\nBY=1\r\n");
    ASSERT_TRUE(BackUpSettings(config).ok());
    EXPECT_EQ(ReadBytes(backup), "[CONFIG]\r\nBY=1\r\n");
}

TEST_F(SettingsBackup, WithoutTheFileTheOldBackupStays) {
    WriteBytes(backup, "[CONFIG]\r\nBY=0\r\n");
    EXPECT_TRUE(BackUpSettings(config).ok());
    EXPECT_EQ(ReadBytes(backup), "[CONFIG]\r\nBY=0\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SettingsBackup, ARefusedRenameLeavesNoTemporaryFileBehind) {
    WriteBytes(config, "[CONFIG]\r\nBY=0\r\n");
    // A folder in the backup's place: the rename can't replace it.
    std::filesystem::create_directories(std::filesystem::path(backup) / "inside");
    EXPECT_FALSE(BackUpSettings(config).ok());
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(backup) / "inside"));
    // The two entries are the settings file and the folder in the backup's place.
    EXPECT_EQ(FilesInFolder(), 2u);
}

}  // namespace
}  // namespace quorvel::settings
