// The Windows errors of a refused rename or config.ini write, as the manager
// tells them apart: "access denied" is an outcome of its own, which the
// window names and offers administrator rights for.
#include <gtest/gtest.h>
#include <windows.h>

#include "manager/core/renamer.h"
#include "settings/profile_store.h"

namespace quorvel::manager {
namespace {

struct Case {
    DWORD error;
    RenameError rename;
    bool settingsAccessDenied;
};

TEST(Win32Errors, AccessDeniedIsItsOwnOutcome) {
    const Case cases[] = {
        {ERROR_ACCESS_DENIED, RenameError::AccessDenied, true},
        {ERROR_WRITE_PROTECT, RenameError::AccessDenied, true},
        {ERROR_NETWORK_ACCESS_DENIED, RenameError::AccessDenied, true},
        {ERROR_FILE_NOT_FOUND, RenameError::SourceMissing, false},
        {ERROR_PATH_NOT_FOUND, RenameError::FolderMissing, false},
        {ERROR_ALREADY_EXISTS, RenameError::TargetExists, false},
        {ERROR_FILE_EXISTS, RenameError::TargetExists, false},
        {ERROR_SHARING_VIOLATION, RenameError::InUse, false},
        {ERROR_LOCK_VIOLATION, RenameError::InUse, false},
        {ERROR_INVALID_NAME, RenameError::Refused, false},
        {ERROR_DISK_FULL, RenameError::Refused, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenameErrorOf(static_cast<int>(c.error)), c.rename) << c.error;
        EXPECT_EQ(settings::IsAccessDenied(static_cast<int>(c.error)), c.settingsAccessDenied)
            << c.error;
    }
}

}  // namespace
}  // namespace quorvel::manager
