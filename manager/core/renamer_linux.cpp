/*
 * Linux renamer built on a per-folder index through which names are looked up. Rename splits both
 * paths, requires one shared folder and plain names, and fetches that folder's index from
 * folders_. It then finds the source and any taken target through the index and renames with
 * RenameNoReplace. Afterwards it updates the index to match what happened on disk. errno values
 * map to RenameError through RenameErrorOf, and the message is strerror's text.
 */
#include "manager/core/renamer.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/ascii_case.h"
#include "manager/core/folder_index.h"
#include "manager/core/folder_indexes.h"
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
    // A path without '/' lies in the current folder: "c.bgl" gives folder "." and name "c.bgl".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    const auto folderEnd = path.find_last_not_of('/', slash);
    // When only slashes precede the name, the folder is the root: "/c.bgl" gives "/". A trailing
    // slash leaves the name empty, which IsPlainName then refuses.
    return {folderEnd == std::string::npos ? "/" : path.substr(0, folderEnd + 1),
            path.substr(slash + 1)};
}

RenameResult ResultOf(int error) {
    if (error == 0) {
        return {};
    }
    return base::Error{RenameErrorOf(error), std::strerror(error)};
}

// Each folder is read once, at its first rename, and then kept up to date.
class PosixRenamer final : public Renamer {
  public:
    // The endings are copied into strings for folders_, which decides how far ahead it reads.
    explicit PosixRenamer(std::span<const std::string_view> endings)
        : folders_(std::vector<std::string>(endings.begin(), endings.end())) {}

    RenameResult Rename(const std::string& from, const std::string& to) override {
        const SplitPath source = Split(from);
        const SplitPath target = Split(to);
        // The folders are compared as text, so "a/b" and "a/./b" count as different folders and
        // are refused.
        if (source.folder != target.folder || !IsPlainName(source.name) ||
            !IsPlainName(target.name)) {
            return base::Error{RenameError::Refused};
        }
        const IndexedFolder folder = folders_.Of(source.folder);
        // Without an index, folder.missing separates a folder that doesn't exist from one that
        // couldn't be opened.
        if (folder.index == nullptr) {
            return base::Error{folder.missing ? RenameError::FolderMissing : RenameError::Refused};
        }
        return Rename(*folder.index, source.name, target.name);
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
        // For a change of letter case only, such as "A.BGL" to "a.bgl", the target lookup is
        // skipped because it would find the source itself.
        const bool sameName = base::SameIgnoringCase(from, to);
        if (const auto taken = sameName ? std::nullopt : index.Find(to)) {
            return FinishLinked(index, actual, std::string(taken->name));
        }
        // Renames from the name as the index holds it, not as the caller spelled it.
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
            // Only the old name goes; the target is already in the index.
            index.Removed(from);
        }
        return ResultOf(error);
    }

    FolderIndexes folders_;
};

}  // namespace

RenameError RenameErrorOf(int platformError) {
    switch (platformError) {
        case ENOENT:
        // ENOTDIR means a part of the path isn't a folder, and is reported as a missing source.
        case ENOTDIR:
            return RenameError::SourceMissing;
        case EEXIST:
        // ENOTEMPTY comes from renaming onto a folder that holds files.
        case ENOTEMPTY:
            return RenameError::TargetExists;
        case EBUSY:
        case ETXTBSY:
            return RenameError::InUse;
        case EACCES:
        case EPERM:
        case EROFS:
            return RenameError::AccessDenied;
        default:
            return RenameError::Refused;
    }
}

std::unique_ptr<Renamer> MakePlatformRenamer(std::span<const std::string_view> endings) {
    return std::make_unique<PosixRenamer>(endings);
}

}  // namespace quorvel::manager
