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

bool IsFolder(int folderFd, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_DIR;
    }
    struct stat info {};
    return ::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(info.st_mode);
}

}  // namespace

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

FolderIndex::FolderIndex(const std::string& folder)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (isOpen()) {
        Read();
    }
}

void FolderIndex::Read() {
    // The listing gets its own descriptor: closedir closes it, and the
    // folder's own stays open for the renames.
    const int listingFd = ::dup(fd());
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

const FolderIndex::Entry* FolderIndex::Find(std::string_view name) const {
    const auto it = entries_.find(FoldCase(name));
    return it == entries_.end() ? nullptr : &it->second;
}

void FolderIndex::Added(std::string_view name, bool isFolder) {
    entries_.emplace(FoldCase(name), Entry{std::string(name), isFolder});
}

void FolderIndex::Removed(std::string_view name) {
    auto [it, end] = entries_.equal_range(FoldCase(name));
    for (; it != end; ++it) {
        if (it->second.name == name) {
            entries_.erase(it);
            return;
        }
    }
}

}  // namespace quorvel::manager
