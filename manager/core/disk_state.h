#pragma once
// What lies on disk of each area's scenery files, to show where the files
// disagree with the area's flag: after a save that could not rename
// everything, after files were moved by hand, or where a folder is wrong.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "manager/core/catalogue.h"
#include "manager/core/folder_lookup.h"
#include "manager/core/manager_state.h"

namespace quorvel::manager {

struct AreaOnDisk {
    bool folderSet = true;    // false: never set, nothing was looked for
    bool folderFound = true;  // false: missing or unreadable, nothing counted
    // One entry lying under both names counts as active and as inactive.
    std::size_t active = 0;    // entries lying under their active name
    std::size_t inactive = 0;  // entries lying under their ".zq" name
    std::size_t absent = 0;    // entries under neither name
    // Entries lying under both names (by their place in AreaFileList), which
    // no save renames: a rename never replaces a file.
    std::vector<std::size_t> bothNames{};
    std::string folder{};  // where they were looked for, as the system writes it
};

using SceneryOnDisk = std::array<AreaOnDisk, kAreaCount>;

// Looks up every entry of every area in its folder, as the switching would
// find it.
SceneryOnDisk CheckSceneryOnDisk(const ManagerState& state, FolderLookup& lookup);
SceneryOnDisk CheckSceneryOnDisk(const ManagerState& state);

// Whether an area's files disagree with the flag the next save follows
// (exactly 1 is on): some lie in the other form, none was found, or its
// folder is missing. An area switched off whose folder was never set agrees:
// nothing is there and nothing is wanted.
bool DisagreesWithFlag(const AreaOnDisk& disk, std::int16_t flag);

}  // namespace quorvel::manager
