#pragma once
// The folder indexes of one run over POSIX folders: each folder is read once,
// at its first use, and shared by every spelling of it (a doubled separator,
// a link), so what one rename changed is known to the next lookup there.

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "manager/core/folder_index.h"

namespace quorvel::manager {

struct IndexedFolder {
    FolderIndex* index = nullptr;  // null when the folder is missing or can't be read
    bool missing = false;          // nothing of that name, or not a folder
};

class FolderIndexes {
  public:
    // endings as for FolderIndex: the names every index keeps at first.
    explicit FolderIndexes(std::vector<std::string> endings) : endings_(std::move(endings)) {}

    IndexedFolder Of(const std::string& folder);

  private:
    IndexedFolder Open(const std::string& folder);

    std::vector<std::string> endings_;
    std::unordered_map<std::string, IndexedFolder> bySpelling_;
    std::map<std::pair<dev_t, ino_t>, std::unique_ptr<FolderIndex>> byIdentity_;
};

}  // namespace quorvel::manager
