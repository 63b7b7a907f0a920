#include "manager/core/folder_lookup.h"

#include <windows.h>

#include <string>

#include "base/utf16.h"

namespace quorvel::manager {
namespace {

// Windows matches letter case itself and answers a name's attributes from
// its folder cache, so each name is asked for directly, as the renamer does.
class Win32Lookup final : public FolderLookup {
  public:
    std::optional<bool> Holds(const std::string& folder, std::string_view name) override {
        const auto path = base::Utf8ToWide(folder + std::string(name));
        if (!path) {
            return std::nullopt;
        }
        const DWORD attributes = ::GetFileAttributesW(path.value().c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        }
        if (::GetLastError() == ERROR_FILE_NOT_FOUND) {
            return false;
        }
        // The folder (or a folder above it) is missing or can't be read.
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<FolderLookup> MakePlatformLookup(std::span<const std::string_view> /*endings*/) {
    return std::make_unique<Win32Lookup>();
}

}  // namespace quorvel::manager
