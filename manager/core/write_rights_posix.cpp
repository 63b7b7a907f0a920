#include "manager/core/write_rights.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel::manager {
namespace {

class PosixWriteRights final : public WriteRights {
  public:
    bool MayWriteSettings(const std::string& file) override {
        return settings::MayWriteSettings(file);
    }

    // A rename within a folder needs the right to write it, as for the
    // effective user (AT_EACCESS), which is what the kernel checks.
    bool MayRenameIn(const std::string& folder) override {
        if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) {
            return true;
        }
        return RenameErrorOf(errno) != RenameError::AccessDenied;
    }
};

}  // namespace

std::unique_ptr<WriteRights> MakePlatformWriteRights() {
    return std::make_unique<PosixWriteRights>();
}

}  // namespace quorvel::manager
