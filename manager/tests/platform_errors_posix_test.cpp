// The errno of a refused rename or config.ini write, as the manager tells
// them apart: "access denied" is an outcome of its own.
#include <gtest/gtest.h>

#include <cerrno>

#include "manager/core/renamer.h"
#include "settings/profile_store.h"

namespace quorvel::manager {
namespace {

struct Case {
    int error;
    RenameError rename;
    bool settingsAccessDenied;
};

TEST(PosixErrors, AccessDeniedIsItsOwnOutcome) {
    const Case cases[] = {
        {EACCES, RenameError::AccessDenied, true},  {EPERM, RenameError::AccessDenied, true},
        {EROFS, RenameError::AccessDenied, true},   {ENOENT, RenameError::SourceMissing, false},
        {EEXIST, RenameError::TargetExists, false}, {EBUSY, RenameError::InUse, false},
        {EXDEV, RenameError::Refused, false},       {ENOSPC, RenameError::Refused, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenameErrorOf(c.error), c.rename) << c.error;
        EXPECT_EQ(settings::IsAccessDenied(c.error), c.settingsAccessDenied) << c.error;
    }
}

}  // namespace
}  // namespace quorvel::manager
