#include "manager/core/folder_index.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "base/ascii_case.h"

namespace quorvel::manager {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool IsFolder(int folderFd, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_DIR;
    }
    struct stat info {};
    return ::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(info.st_mode);
}

// FNV-1a over the folded name, its bits mixed down afterwards: the table
// takes the low bits, which FNV alone leaves poorly spread for names that
// differ only in a few digits.
std::uint64_t FoldedHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(base::AsciiLower(c))) * 1099511628211ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

constexpr std::size_t kFirstTableSize = 64;
constexpr off_t kMostReserved = off_t{1} << 24;
constexpr std::size_t kDiskBytesPerName = 32;
constexpr std::size_t kNameBytesPerName = 16;

}  // namespace

FolderIndex::FolderIndex(const std::string& folder, std::vector<std::string> endings)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      endings_(std::move(endings)),
      slots_(kFirstTableSize, 0) {
    for (std::string& ending : endings_) {
        std::transform(ending.begin(), ending.end(), ending.begin(), base::AsciiLower);
    }
    if (isOpen()) {
        Read();
    }
}

bool FolderIndex::Keeps(std::string_view name) const {
    return endings_.empty() || std::any_of(endings_.begin(), endings_.end(), [&](const auto& e) {
               return base::EndsWithIgnoringCase(name, e);
           });
}

void FolderIndex::ReadAll() {
    endings_.clear();
    names_.clear();
    records_.clear();
    slots_.assign(kFirstTableSize, 0);
    Read();
}

void FolderIndex::Read() {
    // The listing gets its own descriptor: closedir closes it, and the
    // folder's own stays open for the renames.
    base::UniqueFd listingFd(::dup(fd()));
    if (!listingFd.valid()) {
        folder_ = base::UniqueFd();
        return;
    }
    // fdopendir takes the descriptor over only when it succeeds.
    const std::unique_ptr<DIR, DirCloser> listing(::fdopendir(listingFd.get()));
    if (!listing) {
        folder_ = base::UniqueFd();
        return;
    }
    listingFd.release();
    // The copy shares its position with the folder's own descriptor, left at
    // the end by an earlier reading.
    ::rewinddir(listing.get());
    // A folder's size on disk hints at how many names it holds; growing
    // the tables step by step instead costs more than the listing itself.
    // Of a folder read for some endings only, few names are usually kept.
    struct stat info {};
    if (endings_.empty() && ::fstat(fd(), &info) == 0 && info.st_size > 0) {
        Reserve(static_cast<std::size_t>(std::min<off_t>(info.st_size, kMostReserved)) /
                kDiskBytesPerName);
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // Most names of a big folder are passed over here, before any
        // hashing or copying.
        if (name != "." && name != ".." && Keeps(name)) {
            Append(name, IsFolder(fd(), *entry));
        }
    }
}

std::string_view FolderIndex::NameOf(const Record& record) const {
    return std::string_view(names_).substr(record.offset, record.length);
}

template <typename Visit>
void FolderIndex::ForEachMatch(std::string_view name, Visit visit) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = FoldedHash(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t number = slots_[slot] - 1;
        const Record& record = records_[number];
        if (!record.gone && base::SameIgnoringCase(NameOf(record), name) && visit(number)) {
            return;
        }
    }
}

std::optional<FolderIndex::Entry> FolderIndex::Find(std::string_view name) {
    if (!Keeps(name)) {
        ReadAll();
    }
    std::optional<Entry> found;
    ForEachMatch(name, [&](std::uint32_t number) {
        found = Entry{NameOf(records_[number]), records_[number].isFolder};
        return true;
    });
    return found;
}

void FolderIndex::Added(std::string_view name, bool isFolder) {
    if (Keeps(name)) {
        Append(name, isFolder);
    }
}

void FolderIndex::Append(std::string_view name, bool isFolder) {
    records_.push_back({static_cast<std::uint32_t>(names_.size()),
                        static_cast<std::uint16_t>(name.size()), isFolder, false});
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
        records_[number].gone = true;
        return true;
    });
}

void FolderIndex::Reserve(std::size_t names) {
    names_.reserve(names * kNameBytesPerName);
    records_.reserve(names);
    std::size_t slots = slots_.size();
    while (slots < names * 2) {
        slots *= 2;
    }
    slots_.assign(slots, 0);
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
