/*
 * Renames within one open folder without replacing an existing name. Each step is tried in turn as
 * the file system allows: the kernel's no-replace rename, then link-and-unlink, then a look before
 * a plain rename. Each returns 0 or an errno value.
 */
#include "manager/core/rename_no_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorvel::manager {
namespace {

bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS;
}

bool NoHardLinks(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK;
}

}  // namespace

int RenameNoReplace(int folderFd, const char* from, const char* to) {
    // Called through syscall with SYS_renameat2, and both names are taken relative to the same
    // folder descriptor.
    if (::syscall(SYS_renameat2, folderFd, from, folderFd, to, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int error = errno;
    // EINVAL or ENOSYS means the kernel or file system lacks the flag. Any other error, such as
    // EEXIST, is final.
    if (!Unsupported(error)) {
        return error;
    }
    const int linkError = RenameByLink(folderFd, from, to);
    // Errors that mean the file system has no hard links fall through to the check-then-rename
    // step. Other link errors are returned as they are.
    return NoHardLinks(linkError) ? RenameAfterCheck(folderFd, from, to) : linkError;
}

int RenameByLink(int folderFd, const char* from, const char* to) {
    if (::linkat(folderFd, from, folderFd, to, 0) != 0) {
        return errno;
    }
    if (::unlinkat(folderFd, from, 0) != 0) {
        const int error = errno;
        // Both names are the same file: dropping the new one loses nothing.
        ::unlinkat(folderFd, to, 0);
        return error;
    }
    return 0;
}

int RenameAfterCheck(int folderFd, const char* from, const char* to) {
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW makes even a dangling symlink count as a taken name.
    if (::fstatat(folderFd, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    // Only ENOENT, meaning no such name, lets the rename go ahead. Errors such as EACCES are
    // returned.
    if (errno != ENOENT) {
        return errno;
    }
    return ::renameat(folderFd, from, folderFd, to) == 0 ? 0 : errno;
}

}  // namespace quorvel::manager
