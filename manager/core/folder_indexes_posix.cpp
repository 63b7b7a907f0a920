/*
 * Gives every spelling of a folder one shared index: spellings are remembered in bySpelling_, and
 * a new one is matched by device and inode to the index that byIdentity_ owns.
 */
#include "manager/core/folder_indexes.h"

#include <sys/stat.h>

namespace quorvel::manager {

IndexedFolder FolderIndexes::Of(const std::string& folder) {
    const auto known = bySpelling_.find(folder);
    if (known != bySpelling_.end()) {
        return known->second;
    }
    // Failures are cached too, so a missing folder is stat'ed only once per spelling.
    return bySpelling_[folder] = Open(folder);
}

IndexedFolder FolderIndexes::Open(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return {nullptr, true};
    }
    auto& index = byIdentity_[{info.st_dev, info.st_ino}];
    if (!index) {
        index = std::make_unique<FolderIndex>(folder, endings_);
    }
    return {index->isOpen() ? index.get() : nullptr, false};
}

}  // namespace quorvel::manager
