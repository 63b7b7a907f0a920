#pragma once
// The file operations under the POSIX profile writer: whole-file reads, a
// lock that serialises writers, and a replacement that a crash can't tear.

#include <string>
#include <string_view>

namespace quorvel::settings {

struct FileText {
    enum class Status { kRead, kMissing, kFailed } status = Status::kFailed;
    std::string bytes;
};

FileText ReadWholeFile(const std::string& path);

// The folder that holds path ("." for a bare name).
std::string FolderOf(const std::string& path);

// An exclusive lock on a folder, held from construction to destruction. All
// writers of a file lock its folder rather than the file, which a write
// replaces by another.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// False for an existing file that may not be written: no write permission
// for this user, or no write permission bit at all, which Windows' read-only
// attribute stands for here, even for the superuser.
bool MayWriteExistingFile(const std::string& path);

// Replaces the content of path by bytes: a new file beside it, flushed to
// disk, then renamed over it, so that path holds either the old or the new
// content at every moment. It keeps the old file's permissions.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace quorvel::settings
