#include "settings/file_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace quorvel::settings {

Descriptor::~Descriptor() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool Descriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside path that no other writer uses; created with the usual
// permissions less the umask.
int CreateTemporaryBeside(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool SyncFolder(const std::string& folder) {
    Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && fsync(fd.get()) == 0;
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
    FileText text;
    Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        text.status = errno == ENOENT ? FileText::Status::kMissing : FileText::Status::kFailed;
        return text;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            text.bytes.clear();
            return text;
        }
        if (got == 0) {
            text.status = FileText::Status::kRead;
            return text;
        }
        text.bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

FolderLock::FolderLock(const std::string& folder)
    : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (fd_.get() >= 0 && flock(fd_.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            fd_.Close();
        }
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

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    std::string temporary;
    Descriptor fd(CreateTemporaryBeside(path, temporary));
    if (fd.get() < 0) {
        return false;
    }
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        fchmod(fd.get(), old.st_mode & 07777);
        // Only the superuser may give the file back to its owner; for anyone
        // else the owner is already right.
        [[maybe_unused]] const int ignored = fchown(fd.get(), old.st_uid, old.st_gid);
    }
    const bool flushed = WriteAll(fd.get(), bytes) && fsync(fd.get()) == 0 && fd.Close();
    if (!flushed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

}  // namespace quorvel::settings
