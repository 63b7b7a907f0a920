#include <windows.h>

#include <string>

#include "manager/core/renamer.h"

namespace quorvel::manager {
namespace {

// UTF-8 to UTF-16; empty for text that isn't valid UTF-8.
std::wstring Wide(const std::string& text) {
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          wide.data(), size);
    return wide;
}

RenameError ErrorOf(DWORD error) {
    switch (error) {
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
        default:
            return RenameError::Refused;
    }
}

// The file system matches names without regard to letter case itself, and
// MoveFileW without flags never replaces an existing file.
class Win32Renamer final : public Renamer {
  public:
    RenameResult Rename(const std::string& from, const std::string& to) override {
        const std::wstring source = Wide(from);
        const std::wstring target = Wide(to);
        if (source.empty() || target.empty()) {
            return RenameError::Refused;
        }
        const DWORD attributes = ::GetFileAttributesW(source.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            return ErrorOf(::GetLastError());
        }
        // Scenery files only: a folder of the same name stays where it is.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            return RenameError::Refused;
        }
        if (!::MoveFileW(source.c_str(), target.c_str())) {
            return ErrorOf(::GetLastError());
        }
        return RenameError::None;
    }
};

}  // namespace

// Windows matches letter case itself and reads no folder ahead.
std::unique_ptr<Renamer> MakePlatformRenamer(std::span<const std::string_view> /*endings*/) {
    return std::make_unique<Win32Renamer>();
}

}  // namespace quorvel::manager
