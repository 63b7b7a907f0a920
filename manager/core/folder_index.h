#pragma once
// What a POSIX folder holds, read once and then kept up to date by the
// renames made through it, so that names can be matched without regard to
// letter case as on Windows without reading the folder for every file.
//
// A scenery folder may hold many thousands of other files, so the names are
// kept in one block of text with an open-addressing table over them, not as
// a string and a node each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manager/core/unique_fd.h"

namespace quorvel::manager {

// Names are compared with ASCII letters folded to lower case: the scenery
// file names are plain ASCII.
std::string FoldCase(std::string_view name);

class FolderIndex {
  public:
    struct Entry {
        std::string_view name;  // as on disk; valid until the next Added
        bool isFolder;
    };

    // Opens and reads the folder; an index that isOpen() only if that worked.
    explicit FolderIndex(const std::string& folder);

    bool isOpen() const { return folder_.valid(); }
    int fd() const { return folder_.get(); }

    // An entry whose name equals name in any letter case. A case-sensitive
    // file system may hold several; the first found is given.
    std::optional<Entry> Find(std::string_view name) const;

    void Added(std::string_view name, bool isFolder);
    // Forgets the entry of exactly this name.
    void Removed(std::string_view name);

  private:
    struct Record {
        std::uint32_t offset;  // in names_
        std::uint32_t length;
        bool isFolder;
        bool gone;
    };

    void Read();
    std::string_view NameOf(const Record& record) const;
    void Insert(std::uint32_t record);
    void Grow();
    // Calls visit(record) for every live record whose name matches name in
    // any letter case, until visit returns true.
    template <typename Visit>
    void ForEachMatch(std::string_view name, Visit visit) const;

    UniqueFd folder_;
    std::string names_;
    std::vector<Record> records_;
    std::vector<std::uint32_t> slots_;  // record number + 1; 0 is a free slot
};

}  // namespace quorvel::manager
