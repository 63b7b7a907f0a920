#include "settings/profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/file_posix.h"
#include "settings/profile_encoding.h"

namespace quorvel::settings {
namespace {

// Reads the file, changes its text and puts the result in its place, under
// the lock that spans all three, so that two programs changing it at once
// don't lose either change. A change that leaves the bytes as they were
// writes nothing.
template <typename Change>
base::Result<void> ChangeFile(const std::string& file, Change change) {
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
    const base::Result<std::string> updated = change(old.bytes);
    if (!updated) {
        return updated.error();
    }
    if (updated.value() == old.bytes) {
        // A missing file stays missing only where nothing would be in it.
        if (old.status == FileText::Status::kRead || updated.value().empty()) {
            return {};
        }
    }
    return ReplaceFile(file, updated.value());
}

}  // namespace

std::string ReadProfileEntry(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file) {
    // A missing or unreadable file reads as an empty one: every key missing.
    // Writers replace the file whole, so no lock is needed to read it.
    const FileText text = ReadWholeFile(file);
    return LookUpProfileFileValue(text.bytes, section, key, defaultValue, kReadBufferSize);
}

std::vector<std::string> ReadProfileKeys(std::string_view section, const std::string& file) {
    return ProfileFileKeys(ReadWholeFile(file).bytes, section);
}

base::Result<void> WriteProfileEntry(std::string_view section, std::string_view key,
                                     std::string_view value, const std::string& file) {
    return ChangeFile(
        file, [&](std::string_view old) { return WithProfileFileValue(old, section, key, value); });
}

base::Result<void> DeleteProfileEntry(std::string_view section, std::string_view key,
                                      const std::string& file) {
    return ChangeFile(
        file, [&](std::string_view old) { return WithoutProfileFileEntry(old, section, key); });
}

SettingsFile ProbeProfileFile(const std::string& file) {
    switch (ReadWholeFile(file).status) {
        case FileText::Status::kRead:
            return SettingsFile::kReadable;
        case FileText::Status::kMissing:
            return SettingsFile::kMissing;
        case FileText::Status::kFailed:
            break;
    }
    return SettingsFile::kUnreadable;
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
