#pragma once
// The POSIX session is a folder in a place other users can write to. What
// another local user made there first, or can reach, could pose as the
// simulator or read the requests; so the folder and every window and atom in
// it must be the user's alone, as with any local socket folder.

#include <sys/stat.h>

#include <string>

namespace quorvel::simlink::posix {

// An entry of this file type (S_IFDIR, S_IFSOCK, S_IFREG) owned by the user,
// with no rights for group or others.
bool PrivateEntry(const struct stat& info, mode_t type);

// The same for the entry at path itself; a symbolic link is never one.
bool PrivateEntry(const std::string& path, mode_t type);

// The folder at path, made with mode 0700 when missing; false when it can't
// be made or isn't the user's alone.
bool PrivateFolder(const std::string& path);

}  // namespace quorvel::simlink::posix
