/*
 * Creates a fresh directory for one test under the system temp directory and removes it, with
 * everything in it, when the object is destroyed. The directory name combines the steady clock's
 * tick count with a process-wide counter. File builds UTF-8 path strings inside the folder.
 * ReadBytes and WriteBytes turn such strings back into filesystem paths for binary reads and
 * writes.
 */
#include "settings/tests/temp_folder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quorvel::settings::test {

TempFolder::TempFolder() {
    // The atomic counter keeps names distinct when two folders are made within the same clock
    // tick, even from different threads.
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("quorvel-settings-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // Leftovers in the temporary folder are no reason to fail a test.
    std::error_code ignored;
    // Owner permissions are added first so remove_all can still descend into folders a test made
    // read-only; errors land in ignored, so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::File(std::string_view name) const {
    // The name's bytes are taken as UTF-8 and copied back byte for byte, so non-ASCII names keep
    // the same encoding on every platform.
    const std::u8string text =
        (path_ / std::filesystem::path(std::u8string(name.begin(), name.end()))).u8string();
    return std::string(text.begin(), text.end());
}

std::optional<std::string> ReadBytes(const std::string& file) {
    std::ifstream in(std::filesystem::path(std::u8string(file.begin(), file.end())),
                     std::ios::binary);
    // A missing or unopenable file gives nullopt, while an existing empty file gives an empty
    // string.
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& file, std::string_view bytes) {
    // Truncation replaces any earlier contents, and a failed write is not reported.
    std::ofstream out(std::filesystem::path(std::u8string(file.begin(), file.end())),
                      std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quorvel::settings::test
