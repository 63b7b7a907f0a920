#include "testkit/temp_folder.h"

#include <atomic>
#include <chrono>
#include <random>
#include <system_error>

#include "base/utf8_path.h"

namespace quorvel::testkit {
namespace {

namespace fs = std::filesystem;

std::string NextName() {
    static std::atomic<unsigned> counter{0};
    // Test programs run side by side, each counting from zero.
    static const unsigned run = std::random_device{}();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return "quorvel-test-" + std::to_string(run) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++);
}

// A test may have taken the write permission from a folder or file (on
// Windows: set the read-only attribute); without it nothing can be removed.
void AllowRemoval(const fs::path& folder) {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_symlink(ignored)) {
            continue;
        }
        if (entry.is_directory(ignored)) {
            AllowRemoval(entry.path());
        } else {
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        }
    }
}

}  // namespace

TempFolder::TempFolder() {
    do {
        path_ = fs::temp_directory_path() / NextName();
    } while (!fs::create_directory(path_));
}

TempFolder::~TempFolder() {
    // Leftovers in the temporary folder are no reason to fail a test.
    AllowRemoval(path_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::File(std::string_view name) const {
    return base::PathToUtf8(path_ / base::Utf8ToPath(name));
}

std::string TempFolder::WithSeparator() const {
    return base::PathToUtf8(path_) + static_cast<char>(fs::path::preferred_separator);
}

}  // namespace quorvel::testkit
