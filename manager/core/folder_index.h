#pragma once
// What a POSIX folder holds, read once and then kept up to date by the
// renames made through it, so that names can be matched without regard to
// letter case as on Windows without reading the folder for every file.
//
// A scenery folder may hold many thousands of other files. The index can be
// told the endings of the names it will be asked about and keep only those;
// it reads the rest of the folder the first time it is asked about another
// name, so what it finds never depends on what it was told. The names are
// kept in one block of text with an open-addressing table over them, not as
// a string and a node each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/unique_fd.h"

namespace quorvel::manager {

// FolderIndex: what a folder holds, as above. Names are compared with ASCII
// letters folded to lower case (base/ascii_case.h): the scenery file names
// are plain ASCII.
// What it owns: a descriptor of the folder (the renames go through it) and
// the names read; a listing holds a second descriptor only while it reads.
// What fails: opening or reading the folder; isOpen() is false then, and
// stays false.
// Destructor: closes the folder's descriptor; never throws.
class FolderIndex {
  public:
    struct Entry {
        std::string_view name;  // as on disk; valid until the next Added
        bool isFolder;
    };

    // Opens and reads the folder, keeping the names that end in one of
    // endings in any letter case, or every name when endings is empty; an
    // index that isOpen() only if that worked.
    FolderIndex(const std::string& folder, std::vector<std::string> endings);

    bool isOpen() const { return folder_.valid(); }
    int fd() const { return folder_.get(); }

    // An entry whose name equals name in any letter case. A case-sensitive
    // file system may hold several; the first found is given. A name the
    // index doesn't keep makes it read the whole folder first.
    std::optional<Entry> Find(std::string_view name);

    // A name the index doesn't keep is passed over.
    void Added(std::string_view name, bool isFolder);
    // Forgets the entry of exactly this name.
    void Removed(std::string_view name);

  private:
    struct Record {
        std::uint32_t offset;  // in names_
        std::uint16_t length;  // a name has at most 255 bytes
        bool isFolder;
        bool gone;
    };

    bool Keeps(std::string_view name) const;
    void Read();
    void ReadAll();
    void Append(std::string_view name, bool isFolder);
    void Reserve(std::size_t names);
    std::string_view NameOf(const Record& record) const;
    void Insert(std::uint32_t record);
    void Grow();
    // Calls visit(record) for every live record whose name matches name in
    // any letter case, until visit returns true.
    template <typename Visit>
    void ForEachMatch(std::string_view name, Visit visit) const;

    base::UniqueFd folder_;
    std::vector<std::string> endings_;  // folded; empty: every name is kept
    std::string names_;
    std::vector<Record> records_;
    std::vector<std::uint32_t> slots_;  // record number + 1; 0 is a free slot
};

}  // namespace quorvel::manager
