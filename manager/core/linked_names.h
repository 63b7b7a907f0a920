#pragma once
// Where a file system lacks a no-replace rename, the renamer links the new
// name and then drops the old one (rename_no_replace.h). A run killed between
// the two leaves two names of one file, and a later rename either way would
// find its target taken for good; this finishes what the killed run began.

namespace quorvel::manager {

// When from and to, in one POSIX folder, name the same file (same device and
// inode), from is dropped and 0 returned. Otherwise EEXIST: two different
// files both stay. Or the errno value of a failed unlink.
int FinishLinkedRename(int folderFd, const char* from, const char* to);

}  // namespace quorvel::manager
