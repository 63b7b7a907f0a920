#pragma once
// Which scenery files lie in a folder, by name without regard to letter case
// as on Windows. Each folder is read once for the lookup's lifetime, so make
// a fresh one for every look at the disk.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::manager {

class FolderLookup {
  public:
    virtual ~FolderLookup() = default;
    // Whether folder (ending in a separator, doubled or not) holds a file
    // named name in any letter case; nothing when the folder is missing or
    // can't be read. A folder of that name is no file.
    virtual std::optional<bool> Holds(const std::string& folder, std::string_view name) = 0;
};

// endings: those (in any letter case) of the names it will be asked about,
// as for the platform's renamer; a lookup that reads folders ahead keeps only
// those at first, and what it finds is the same whatever is given.
std::unique_ptr<FolderLookup> MakePlatformLookup(std::span<const std::string_view> endings = {});

}  // namespace quorvel::manager
