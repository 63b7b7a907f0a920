#pragma once
// Renames within one POSIX folder that never replace an existing name. Each
// returns 0 or the errno value of the failure (EEXIST when the new name is
// taken).

namespace quorvel::manager {

// The kernel's no-replace rename, or the fallbacks below where the file
// system lacks it.
int RenameNoReplace(int folderFd, const char* from, const char* to);

// A hard link can't replace a name either: link the new name, then drop the
// old one.
int RenameByLink(int folderFd, const char* from, const char* to);

// For file systems with neither: look first, then rename. Only a file made
// by another program between the two steps could be replaced.
int RenameAfterCheck(int folderFd, const char* from, const char* to);

}  // namespace quorvel::manager
