#include "settings/profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/file_posix.h"
#include "settings/profile_encoding.h"

namespace quorvel::settings {

std::string ReadProfileEntry(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file) {
    // A missing or unreadable file reads as an empty one: every key missing.
    // Writers replace the file whole, so no lock is needed to read it.
    const FileText text = ReadWholeFile(file);
    return LookUpProfileFileValue(text.bytes, section, key, defaultValue, kReadBufferSize);
}

base::Result<void> WriteProfileEntry(std::string_view section, std::string_view key,
                                     std::string_view value, const std::string& file) {
    // The lock spans read, change and replace, so that two programs writing
    // at once don't lose either write.
    const FolderLock lock(FolderOf(file));
    if (!lock.locked()) {
        return base::Error{errno, "lock the folder"};
    }
    const FileText old = ReadWholeFile(file);
    if (old.status == FileText::Status::kFailed) {
        return base::Error{EIO, "read the file"};
    }
    if (old.status == FileText::Status::kRead && !MayWriteExistingFile(file)) {
        return base::Error{EACCES, "the file may not be written"};
    }
    const auto updated = WithProfileFileValue(old.bytes, section, key, value);
    if (!updated) {
        return updated.error();
    }
    if (old.status == FileText::Status::kRead && updated.value() == old.bytes) {
        return {};
    }
    return ReplaceFile(file, updated.value());
}

bool MayWriteProfile(const std::string& file) {
    // The writer puts a new file beside the old one and renames it over it,
    // so the folder must take new names, whether the file exists or not.
    if (faccessat(AT_FDCWD, FolderOf(file).c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        IsAccessDenied(errno)) {
        return false;
    }
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
        return !IsAccessDenied(errno);  // missing: the folder decided
    }
    return MayWriteExistingFile(file);
}

bool IsAccessDenied(int platformError) {
    // EACCES also stands for a file without write permission bits, which
    // the writer refuses as Windows refuses a read-only file.
    return platformError == EACCES || platformError == EPERM || platformError == EROFS;
}

}  // namespace quorvel::settings
