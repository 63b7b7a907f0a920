/*
 * Answers Holds from per-folder indexes read once and shared through FolderIndexes, matching names
 * without regard to letter case.
 */
#include "manager/core/folder_lookup.h"

#include <string>
#include <vector>

#include "manager/core/folder_indexes.h"

namespace quorvel::manager {
namespace {

class PosixLookup final : public FolderLookup {
  public:
    explicit PosixLookup(std::span<const std::string_view> endings)
        : folders_(std::vector<std::string>(endings.begin(), endings.end())) {}

    std::optional<bool> Holds(const std::string& folder, std::string_view name) override {
        // Null covers both a missing folder and one that could not be read.
        FolderIndex* index = folders_.Of(folder).index;
        if (index == nullptr) {
            return std::nullopt;
        }
        const auto found = index->Find(name);
        // A match that is a folder gives false, as does no match at all.
        return found && !found->isFolder;
    }

  private:
    FolderIndexes folders_;
};

}  // namespace

std::unique_ptr<FolderLookup> MakePlatformLookup(std::span<const std::string_view> endings) {
    return std::make_unique<PosixLookup>(endings);
}

}  // namespace quorvel::manager
