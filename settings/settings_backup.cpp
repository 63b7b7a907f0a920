/*
 * Copies a settings file, or the configuration file when the name is empty, to its .bak neighbour.
 * It reads the whole source into memory, writes it to the backup name plus ".tmp", then renames
 * that over the backup. Each failing step removes the temporary file and returns an error built by
 * Failed.
 */
#include "settings/settings_backup.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/utf8_path.h"
#include "settings/settings.h"

namespace quorvel::settings {

namespace fs = std::filesystem;

namespace {

// The code is the error_code's value when one is given, else 1; e.g. Failed("read the settings
// file") gives {1, "read the settings file"}.
base::Error<int> Failed(const char* step, const std::error_code& error = {}) {
    return {error ? error.value() : 1,
            std::string(step) + (error ? ": " + error.message() : std::string())};
}

}  // namespace

std::string BackupPathOf(std::string_view file) {
    return std::string(file.empty() ? std::string_view(ConfigFilePath()) : file) + ".bak";
}

base::Result<void> BackUpSettings(std::string_view file) {
    const std::string source(file.empty() ? std::string_view(ConfigFilePath()) : file);
    std::ifstream in(base::Utf8ToPath(source), std::ios::binary);
    if (!in) {
        std::error_code error;
        // Opening also fails for a missing file; only then is there nothing to back up, and the
        // call succeeds.
        if (!fs::exists(base::Utf8ToPath(source), error)) {
            return {};
        }
        return Failed("read the settings file");
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const fs::path backup = base::Utf8ToPath(BackupPathOf(source));
    fs::path temporary = backup;
    temporary += ".tmp";
    {
        // The block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return Failed("write the temporary backup");
        }
    }
    // Replaces an existing backup on every platform (MoveFileEx on Windows).
    std::error_code error;
    fs::rename(temporary, backup, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Failed("rename the temporary backup", error);
    }
    return {};
}

}  // namespace quorvel::settings
