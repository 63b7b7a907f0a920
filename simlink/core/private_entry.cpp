// Checks of the session folder and its entries.

#include "simlink/core/private_entry.h"

#include <unistd.h>

namespace quorvel::simlink::posix {

bool PrivateEntry(const struct stat& info, mode_t type) {
    return (info.st_mode & S_IFMT) == type && info.st_uid == geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool PrivateEntry(const std::string& path, mode_t type) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && PrivateEntry(info, type);
}

// Whether mkdir made the folder or found something there, made by anyone,
// the check after it decides.
bool PrivateFolder(const std::string& path) {
    mkdir(path.c_str(), 0700);
    return PrivateEntry(path, S_IFDIR);
}

}  // namespace quorvel::simlink::posix
