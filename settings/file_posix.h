#pragma once
// The file operations under the POSIX profile writer: whole-file reads, a
// lock that serialises writers, and a replacement that a crash can't tear.

#include <string>
#include <string_view>

#include "base/result.h"
#include "base/unique_fd.h"

namespace quorvel::settings {

struct FileText {
    enum class Status { kRead, kMissing, kFailed } status = Status::kFailed;
    std::string bytes;
};

FileText ReadWholeFile(const std::string& path);

// The folder that holds path ("." for a bare name).
std::string FolderOf(const std::string& path);

// FolderLock: an exclusive lock on a folder, held from construction to
// destruction. All writers of a file lock its folder rather than the file,
// which a write replaces by another.
// What it owns: a descriptor of the folder, which carries the flock(2) lock.
// What fails: opening the folder or taking the lock; locked() is false then
// and nothing is held. Taking the lock waits for other writers, passing
// over interrupting signals.
// Destructor: closes the descriptor, which releases the lock; never throws.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder);

    bool locked() const { return fd_.valid(); }

  private:
    base::UniqueFd fd_;
};

// False for an existing file that may not be written: no write permission
// for this user, or no write permission bit at all, which Windows' read-only
// attribute stands for here, even for the superuser.
bool MayWriteExistingFile(const std::string& path);

// Replaces the content of path by bytes: a new file beside it, flushed to
// disk, then renamed over it, so that path holds either the old or the new
// content at every moment. It keeps the old file's permissions.
// Ok, or Error{errno} of the step that failed; the file is unchanged then.
base::Result<void> ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace quorvel::settings
