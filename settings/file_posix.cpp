/*
 * POSIX file helpers for the profile writer. ReadWholeFile sorts a read into read, missing or
 * failed, and FolderLock holds flock on a folder descriptor. ReplaceFile writes a uniquely named
 * temporary beside the target and gives it the old file's mode and owner. It then flushes and
 * closes the temporary, renames it over the target and flushes the folder.
 */
#include "settings/file_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "base/retry_io.h"

namespace quorvel::settings {
namespace {

// A new file beside path that no other writer uses; created with the usual
// permissions less the umask.
base::UniqueFd CreateTemporaryBeside(const std::string& path, std::string& name) {
    // The process id plus a counter shared by all threads make the names unique. O_EXCL makes a
    // taken name fail with EEXIST, the only error that tries another name, up to 100 names.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        base::UniqueFd fd(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid() || errno != EEXIST) {
            return fd;
        }
    }
    return base::UniqueFd();
}

bool SyncFolder(const std::string& folder) {
    // Flushing the folder makes the renamed entry itself durable, not just the file's bytes.
    const base::UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && fsync(fd.get()) == 0;
}

// Must be called right after the failing call, before anything else can change errno.
base::Error<int> Failed(const char* step) {
    return base::Error{errno, step};
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
    FileText text;
    const base::UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        // Any failure to open other than a missing file, such as a permission error, counts as
        // kFailed.
        text.status = errno == ENOENT ? FileText::Status::kMissing : FileText::Status::kFailed;
        return text;
    }
    auto bytes = base::ReadToEnd(fd.get());
    // A read error leaves the default status kFailed and the bytes empty.
    if (bytes.ok()) {
        text.status = FileText::Status::kRead;
        text.bytes = std::move(bytes).value();
    }
    return text;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        // "config.ini" gives ".", "/config.ini" gives "/", and "/a/b.ini" gives "/a".
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

FolderLock::FolderLock(const std::string& folder)
    : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Blocks while another holder has the lock; on failure the descriptor is dropped, so locked()
    // reports false.
    if (fd_.valid() && base::RetryOnInterrupt([&] { return flock(fd_.get(), LOCK_EX); }) != 0) {
        fd_.reset();
    }
}

bool MayWriteExistingFile(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return false;
    }
    return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(path.c_str(), W_OK) == 0;
}

base::Result<void> ReplaceFile(const std::string& path, std::string_view bytes) {
    std::string temporary;
    base::UniqueFd fd = CreateTemporaryBeside(path, temporary);
    if (!fd.valid()) {
        return Failed("create a temporary file");
    }
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        // 07777 keeps the permission, setuid, setgid and sticky bits but drops the file type bits.
        fchmod(fd.get(), old.st_mode & 07777);
        // Only the superuser may give the file back to its owner; for anyone
        // else the owner is already right.
        [[maybe_unused]] const int ignored = fchown(fd.get(), old.st_uid, old.st_gid);
    }
    base::Result<void> flushed = base::WriteAll(fd.get(), bytes);
    if (flushed.ok() && fsync(fd.get()) != 0) {
        flushed = Failed("flush the temporary file");
    }
    if (flushed.ok()) {
        // A deferred write error surfaces at the close.
        flushed = fd.Close();
    }
    // The rename replaces the target in one step because the temporary sits in the same folder.
    if (flushed.ok() && rename(temporary.c_str(), path.c_str()) != 0) {
        flushed = Failed("rename the temporary file");
    }
    if (!flushed.ok()) {
        // Whatever step failed, the temporary is removed so no stray file stays beside the target.
        unlink(temporary.c_str());
        return flushed;
    }
    SyncFolder(FolderOf(path));
    return {};
}

}  // namespace quorvel::settings
