#pragma once
// What a POSIX folder holds, read once and then kept up to date by the
// renames made through it, so that names can be matched without regard to
// letter case as on Windows without reading the folder for every file.

#include <string>
#include <string_view>
#include <unordered_map>

#include "manager/core/unique_fd.h"

namespace quorvel::manager {

// Names are compared with ASCII letters folded to lower case: the scenery
// file names are plain ASCII.
std::string FoldCase(std::string_view name);

class FolderIndex {
  public:
    struct Entry {
        std::string name;  // as on disk
        bool isFolder;
    };

    // Opens and reads the folder; an index that isOpen() only if that worked.
    explicit FolderIndex(const std::string& folder);

    bool isOpen() const { return folder_.valid(); }
    int fd() const { return folder_.get(); }

    // An entry whose name equals name in any letter case, or nullptr. A
    // case-sensitive file system may hold several; the first found is given.
    const Entry* Find(std::string_view name) const;

    void Added(std::string_view name, bool isFolder);
    // Forgets the entry of exactly this name.
    void Removed(std::string_view name);

  private:
    void Read();

    UniqueFd folder_;
    std::unordered_multimap<std::string, Entry> entries_;  // by folded name
};

}  // namespace quorvel::manager
