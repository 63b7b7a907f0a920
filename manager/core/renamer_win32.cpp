#include "manager/core/renamer.h"

#include <windows.h>

#include <string>

#include "base/utf16.h"

namespace quorvel::manager {
namespace {

RenameResult ResultOf(DWORD error) {
    const std::string code = "Windows error " + std::to_string(error);
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
            return base::Error{RenameError::SourceMissing, code};
        case ERROR_PATH_NOT_FOUND:
            return base::Error{RenameError::FolderMissing, code};
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return base::Error{RenameError::TargetExists, code};
        // The simulator opens the scenery files it has loaded without
        // sharing them for deletion, which a rename needs.
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return base::Error{RenameError::InUse, code};
        default:
            return base::Error{RenameError::Refused, code};
    }
}

// The file system matches names without regard to letter case itself, and
// MoveFileW without flags never replaces an existing file.
class Win32Renamer final : public Renamer {
  public:
    RenameResult Rename(const std::string& from, const std::string& to) override {
        const auto source = base::Utf8ToWide(from);
        const auto target = base::Utf8ToWide(to);
        if (!source.ok() || !target.ok() || source.value().empty() || target.value().empty()) {
            return base::Error{RenameError::Refused, "a path that is not UTF-8"};
        }
        const DWORD attributes = ::GetFileAttributesW(source.value().c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            return ResultOf(::GetLastError());
        }
        // Scenery files only: a folder of the same name stays where it is.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            return base::Error{RenameError::Refused, "a folder"};
        }
        if (!::MoveFileW(source.value().c_str(), target.value().c_str())) {
            return ResultOf(::GetLastError());
        }
        return {};
    }
};

}  // namespace

// Windows matches letter case itself and reads no folder ahead.
std::unique_ptr<Renamer> MakePlatformRenamer(std::span<const std::string_view> /*endings*/) {
    return std::make_unique<Win32Renamer>();
}

}  // namespace quorvel::manager
