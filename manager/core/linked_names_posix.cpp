/*
 * Drops a leftover old name when a stat of both names, without following links, shows one regular
 * file under two names.
 */
#include "manager/core/linked_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel::manager {

int FinishLinkedRename(int folderFd, const char* from, const char* to) {
    struct stat source {};
    struct stat target {};
    if (::fstatat(folderFd, from, &source, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(folderFd, to, &target, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(source.st_mode) ||
        source.st_dev != target.st_dev || source.st_ino != target.st_ino) {
        return EEXIST;
    }
    // errno is read right after unlinkat fails, before another call can change it.
    return ::unlinkat(folderFd, from, 0) == 0 ? 0 : errno;
}

}  // namespace quorvel::manager
