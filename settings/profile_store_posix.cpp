#include "settings/profile_store.h"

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

}  // namespace quorvel::settings
