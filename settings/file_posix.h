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

// A file descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, reporting whether the close succeeded (a deferred write
    // error surfaces here).
    bool Close();

  private:
    int fd_;
};

// An exclusive lock on a folder, held from construction to destruction. All
// writers of a file lock its folder rather than the file, which a write
// replaces by another. Closing the descriptor releases the lock.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder);

    bool locked() const { return fd_.get() >= 0; }

  private:
    Descriptor fd_;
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
