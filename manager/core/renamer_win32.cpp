#include "manager/core/renamer.h"

#include <windows.h>

#include <string>

#include "base/utf16.h"

namespace quorvel::manager {
namespace {

RenameResult ResultOf(DWORD error) {
    return base::Error{RenameErrorOf(static_cast<int>(error)),
                       "Windows error " + std::to_string(error)};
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

RenameError RenameErrorOf(int platformError) {
    switch (static_cast<DWORD>(platformError)) {
        case ERROR_FILE_NOT_FOUND:
            return RenameError::SourceMissing;
        case ERROR_PATH_NOT_FOUND:
            return RenameError::FolderMissing;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return RenameError::TargetExists;
        // The simulator opens the scenery files it has loaded without
        // sharing them for deletion, which a rename needs.
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return RenameError::InUse;
        // A standard user in Program Files: 64-bit programs get no file
        // virtualisation, so the refusal comes through as it is.
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_NETWORK_ACCESS_DENIED:
            return RenameError::AccessDenied;
        default:
            return RenameError::Refused;
    }
}

// Windows matches letter case itself and reads no folder ahead.
std::unique_ptr<Renamer> MakePlatformRenamer(std::span<const std::string_view> /*endings*/) {
    return std::make_unique<Win32Renamer>();
}

}  // namespace quorvel::manager
