// The documents folder that a desktop's user-dirs.dirs names.

#include "viewer/core/record/record_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/utf8_path.h"

namespace quorvel::viewer::record {
namespace {

// Checks that XdgDocumentsFolder takes the XDG_DOCUMENTS_DIR line from a user-dirs.dirs text and
// replaces $HOME with the given home, and that RecordFolder puts a Quorvel folder inside the
// result. The value must be quoted and be either absolute or start with $HOME. The last such line
// wins, and a trailing slash and a CR are dropped. A line behind # counts for nothing, and
// "$HOME/" alone gives no folder, as does text without the key.
TEST(XdgDocumentsFolder, ReadsTheDocumentsLineWithHomeReplaced) {
    const struct {
        const char* name;
        const char* text;
        std::optional<std::string> folder;
    } cases[] = {
        {"Default", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n",
         "/home/pilot/Documents"},
        {"German", "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "/home/pilot/Dokumente"},
        {"Absolute", "XDG_DOCUMENTS_DIR=\"/data/Flüge\"", "/data/Flüge"},
        {"TrailingSlashAndCr", "XDG_DOCUMENTS_DIR=\"$HOME/Docs/\"\r\n", "/home/pilot/Docs"},
        {"LastLineWins", "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n",
         "/home/pilot/B"},
        {"SwitchedOffIsHome", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", std::nullopt},
        {"Relative", "XDG_DOCUMENTS_DIR=\"Documents\"\n", std::nullopt},
        {"Unquoted", "XDG_DOCUMENTS_DIR=$HOME/Documents\n", std::nullopt},
        {"Commented", "# XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt},
        {"OtherKeysOnly", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"Empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XdgDocumentsFolder(c.text, "/home/pilot"), c.folder) << c.name;
    }
}

TEST(RecordFolder, IsQuorvelInTheDocuments) {
    EXPECT_EQ(base::Utf8ToPath(RecordFolder("/home/pilot/Dokumente")),
              std::filesystem::path("/home/pilot/Dokumente") / "Quorvel");
}

}  // namespace
}  // namespace quorvel::viewer::record
