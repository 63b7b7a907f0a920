#include "settings/file_posix.h"
#include "settings/profile_encoding.h"
#include "settings/profile_store.h"

namespace quorvel::settings {

std::string ReadProfileEntry(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file) {
    // A missing or unreadable file reads as an empty one: every key missing.
    // Writers replace the file whole, so no lock is needed to read it.
    const FileText text = ReadWholeFile(file);
    return LookUpProfileFileValue(text.bytes, section, key, defaultValue, kReadBufferSize);
}

bool WriteProfileEntry(std::string_view section, std::string_view key, std::string_view value,
                       const std::string& file) {
    // The lock spans read, change and replace, so that two programs writing
    // at once don't lose either write.
    const FolderLock lock(FolderOf(file));
    if (!lock.locked()) {
        return false;
    }
    const FileText old = ReadWholeFile(file);
    if (old.status == FileText::Status::kFailed ||
        (old.status == FileText::Status::kRead && !MayWriteExistingFile(file))) {
        return false;
    }
    const auto updated = WithProfileFileValue(old.bytes, section, key, value);
    if (!updated) {
        return false;
    }
    if (old.status == FileText::Status::kRead && *updated == old.bytes) {
        return true;
    }
    return ReplaceFile(file, *updated);
}

}  // namespace quorvel::settings
