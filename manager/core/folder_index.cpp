/*
 * Builds a case-insensitive index of one POSIX folder. The constructor opens the folder and Read
 * lists it once into Added, which appends each name to one text block and a record, then places
 * the record in a linear-probing hash table keyed by the ASCII-folded name. Find and Removed probe
 * that table through ForEachMatch; a removal only marks its record gone, and Grow rebuilds the
 * doubled table from the live records.
 */
#include "manager/core/folder_index.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

namespace quorvel::manager {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Takes the type from the listing where the file system gives it, else asks fstatat without
// following links, so a link to a folder counts as no folder.
bool IsFolder(int folderFd, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_DIR;
    }
    struct stat info {};
    return ::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(info.st_mode);
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Folded(a[i]) != Folded(b[i])) {
            return false;
        }
    }
    return true;
}

// FNV-1a over the folded name, its bits mixed down afterwards: the table
// takes the low bits, which FNV alone leaves poorly spread for names that
// differ only in a few digits.
std::uint64_t FoldedHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(Folded(c))) * 1099511628211ull;
    }
    // The shift-multiply-shift mixing folds the high bits into the low ones the mask keeps.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

// A power of two, as the mask slots_.size() - 1 needs; Grow's doubling keeps it one.
constexpr std::size_t kFirstTableSize = 64;

}  // namespace

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        c = Folded(c);
    }
    return folded;
}

// O_DIRECTORY makes opening anything but a folder fail, which leaves the index closed and unread.
FolderIndex::FolderIndex(const std::string& folder)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      slots_(kFirstTableSize, 0) {
    if (isOpen()) {
        Read();
    }
}

void FolderIndex::Read() {
    // The listing gets its own descriptor: closedir closes it, and the
    // folder's own stays open for the renames.
    const int listingFd = ::dup(fd());
    // On any failure the folder's descriptor is dropped, so isOpen() turns false; an fdopendir
    // that fails does not take the duplicate, hence the explicit close.
    if (listingFd < 0) {
        folder_ = UniqueFd();
        return;
    }
    const std::unique_ptr<DIR, DirCloser> listing(::fdopendir(listingFd));
    if (!listing) {
        ::close(listingFd);
        folder_ = UniqueFd();
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            Added(name, IsFolder(fd(), *entry));
        }
    }
}

std::string_view FolderIndex::NameOf(const Record& record) const {
    return std::string_view(names_).substr(record.offset, record.length);
}

template <typename Visit>
void FolderIndex::ForEachMatch(std::string_view name, Visit visit) const {
    const std::size_t mask = slots_.size() - 1;
    // The probe ends at the first free slot; the table is never more than half full, so one always
    // exists.
    for (std::size_t slot = FoldedHash(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t number = slots_[slot] - 1;
        const Record& record = records_[number];
        if (!record.gone && SameFolded(NameOf(record), name) && visit(number)) {
            return;
        }
    }
}

std::optional<FolderIndex::Entry> FolderIndex::Find(std::string_view name) const {
    std::optional<Entry> found;
    ForEachMatch(name, [&](std::uint32_t number) {
        found = Entry{NameOf(records_[number]), records_[number].isFolder};
        return true;
    });
    return found;
}

void FolderIndex::Added(std::string_view name, bool isFolder) {
    records_.push_back({static_cast<std::uint32_t>(names_.size()),
                        static_cast<std::uint32_t>(name.size()), isFolder, false});
    names_.append(name);
    // Kept at most half full, counting forgotten entries, so probes stay short.
    if (records_.size() * 2 > slots_.size()) {
        Grow();
    } else {
        Insert(static_cast<std::uint32_t>(records_.size() - 1));
    }
}

void FolderIndex::Removed(std::string_view name) {
    ForEachMatch(name, [&](std::uint32_t number) {
        if (NameOf(records_[number]) != name) {
            return false;
        }
        // Only the flag is set: the slot stays taken, so probes for names placed after it still
        // pass through.
        records_[number].gone = true;
        return true;
    });
}

void FolderIndex::Insert(std::uint32_t number) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = FoldedHash(NameOf(records_[number])) & mask;
    while (slots_[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = number + 1;
}

void FolderIndex::Grow() {
    slots_.assign(slots_.size() * 2, 0);
    for (std::uint32_t number = 0; number < records_.size(); ++number) {
        if (!records_[number].gone) {
            Insert(number);
        }
    }
}

}  // namespace quorvel::manager
