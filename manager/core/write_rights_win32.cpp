#include "manager/core/write_rights.h"

#include <windows.h>

#include "base/utf16.h"

namespace quorvel::manager {
namespace {

class Win32WriteRights final : public WriteRights {
  public:
    bool MayWriteSettings(const std::string& file) override {
        return settings::MayWriteSettings(file);
    }

    // A rename puts a new name into the folder. Opening the folder for the
    // right to add a file is the system's own access check of the folder,
    // and changes nothing in it. (A rename also needs the right to delete
    // the file; a folder where files may not be added is what a standard
    // user meets under Program Files.)
    bool MayRenameIn(const std::string& folder) override {
        const auto path = base::Utf8ToWide(folder);
        if (!path) {
            return true;
        }
        const HANDLE handle =
            ::CreateFileW(path.value().c_str(), FILE_ADD_FILE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
            return true;
        }
        return RenameErrorOf(static_cast<int>(::GetLastError())) != RenameError::AccessDenied;
    }
};

}  // namespace

std::unique_ptr<WriteRights> MakePlatformWriteRights() {
    return std::make_unique<Win32WriteRights>();
}

}  // namespace quorvel::manager
