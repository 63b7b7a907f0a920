#include "manager/core/renamer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/ascii_case.h"
#include "manager/core/folder_index.h"
#include "manager/core/linked_names.h"
#include "manager/core/rename_no_replace.h"

namespace quorvel::manager {
namespace {

struct SplitPath {
    std::string folder;
    std::string name;
};

// "a/b//c.bgl" -> folder "a/b", name "c.bgl"; separators run together count
// as one.
SplitPath Split(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    const auto folderEnd = path.find_last_not_of('/', slash);
    return {folderEnd == std::string::npos ? "/" : path.substr(0, folderEnd + 1),
            path.substr(slash + 1)};
}

RenameResult ResultOf(int error) {
    switch (error) {
        case 0:
            return {};
        case ENOENT:
        case ENOTDIR:
            return base::Error{RenameError::SourceMissing, std::strerror(error)};
        case EEXIST:
        case ENOTEMPTY:
            return base::Error{RenameError::TargetExists, std::strerror(error)};
        default:
            return base::Error{RenameError::Refused, std::strerror(error)};
    }
}

// Each folder is read once, at its first rename, and then kept up to date.
// Folders are told apart by identity, so two spellings of one folder share
// what is known of it.
class PosixRenamer final : public Renamer {
  public:
    explicit PosixRenamer(std::span<const std::string_view> endings)
        : endings_(endings.begin(), endings.end()) {}

    RenameResult Rename(const std::string& from, const std::string& to) override {
        const SplitPath source = Split(from);
        const SplitPath target = Split(to);
        if (source.folder != target.folder || !IsPlainName(source.name) ||
            !IsPlainName(target.name)) {
            return base::Error{RenameError::Refused};
        }
        FolderIndex* index = IndexOf(source.folder);
        if (index == nullptr) {
            return base::Error{RenameError::SourceMissing};
        }
        return Rename(*index, source.name, target.name);
    }

  private:
    static bool IsPlainName(const std::string& name) {
        return !name.empty() && name != "." && name != "..";
    }

    static RenameResult Rename(FolderIndex& index, const std::string& from, const std::string& to) {
        const auto source = index.Find(from);
        if (!source) {
            return base::Error{RenameError::SourceMissing};
        }
        if (source->isFolder) {
            return base::Error{RenameError::Refused};
        }
        // Copied first: looking up the target may read the folder anew.
        const std::string actual(source->name);
        const bool sameName = base::SameIgnoringCase(from, to);
        if (const auto taken = sameName ? std::nullopt : index.Find(to)) {
            return FinishLinked(index, actual, std::string(taken->name));
        }
        const int error = RenameNoReplace(index.fd(), actual.c_str(), to.c_str());
        if (error == 0) {
            index.Removed(actual);
            index.Added(to, false);
        } else if (error == ENOENT) {
            index.Removed(actual);
        } else if (error == EEXIST) {
            index.Added(to, false);
        }
        return ResultOf(error);
    }

    // The target name taken: by the same file, a link-and-unlink rename was
    // killed halfway and is finished now; by another file, nothing changes.
    static RenameResult FinishLinked(FolderIndex& index, const std::string& from,
                                     const std::string& to) {
        const int error = FinishLinkedRename(index.fd(), from.c_str(), to.c_str());
        if (error == 0) {
            index.Removed(from);
        }
        return ResultOf(error);
    }

    FolderIndex* IndexOf(const std::string& folder) {
        const auto known = bySpelling_.find(folder);
        if (known != bySpelling_.end()) {
            return known->second;
        }
        return bySpelling_[folder] = Open(folder);
    }

    FolderIndex* Open(const std::string& folder) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            return nullptr;
        }
        auto& index = byIdentity_[{info.st_dev, info.st_ino}];
        if (!index) {
            index = std::make_unique<FolderIndex>(folder, endings_);
        }
        return index->isOpen() ? index.get() : nullptr;
    }

    std::vector<std::string> endings_;
    std::unordered_map<std::string, FolderIndex*> bySpelling_;
    std::map<std::pair<dev_t, ino_t>, std::unique_ptr<FolderIndex>> byIdentity_;
};

}  // namespace

std::unique_ptr<Renamer> MakePlatformRenamer(std::span<const std::string_view> endings) {
    return std::make_unique<PosixRenamer>(endings);
}

}  // namespace quorvel::manager
