/*
 * Compares each catalogue area's scenery files on disk with what its flag asks for.
 * CheckSceneryOnDisk walks the rows in catalogue order and has CheckArea look up both names of
 * every file in the area's folder through one FolderLookup, giving one AreaOnDisk per row.
 * DisagreesWithFlag then judges a single row against its flag.
 */
#include "manager/core/disk_state.h"

#include <optional>
#include <string>

#include "manager/core/area_files.h"
#include "manager/core/area_folder.h"
#include "manager/core/display_path.h"

namespace quorvel::manager {

namespace {

AreaOnDisk CheckArea(const ManagerState& state, std::size_t area, FolderLookup& lookup) {
    const std::optional<std::string> folder = AreaFolderPrefix(state, area);
    if (!folder) {
        return {.folderSet = false};
    }
    AreaOnDisk disk{.folder = DisplayPath(*folder)};
    const std::vector<FileEntry>& entries = AreaFileList(area);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FileEntry& entry = entries[i];
        const auto active =
            lookup.Holds(*folder, entry.baseName + std::string(entry.activeExtension));
        const auto inactive =
            lookup.Holds(*folder, entry.baseName + std::string(kInactiveExtension));
        // A lookup with no answer for either name ends the area at once: counts taken so far are
        // dropped and only the folder text is kept for the message.
        if (!active || !inactive) {
            return {.folderFound = false, .folder = std::move(disk.folder)};
        }
        disk.active += *active ? 1 : 0;
        disk.inactive += *inactive ? 1 : 0;
        disk.absent += !*active && !*inactive ? 1 : 0;
        if (*active && *inactive) {
            disk.bothNames.push_back(i);
        }
    }
    return disk;
}

}  // namespace

SceneryOnDisk CheckSceneryOnDisk(const ManagerState& state, FolderLookup& lookup) {
    SceneryOnDisk disk;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        disk[area] = CheckArea(state, area, lookup);
    }
    return disk;
}

SceneryOnDisk CheckSceneryOnDisk(const ManagerState& state) {
    const auto lookup = MakePlatformLookup(kSceneryEndings);
    return CheckSceneryOnDisk(state, *lookup);
}

bool DisagreesWithFlag(const AreaOnDisk& disk, std::int16_t flag) {
    const bool wantedOn = IsOn(flag);
    if (!disk.folderSet) {
        return wantedOn;
    }
    if (!disk.folderFound) {
        return true;
    }
    // Example: flag on with 9 active and 1 inactive gives wrongForm 1, a disagreement; 0 active
    // and 0 inactive gives rightForm 0, also a disagreement.
    const std::size_t wrongForm = wantedOn ? disk.inactive : disk.active;
    const std::size_t rightForm = wantedOn ? disk.active : disk.inactive;
    return wrongForm > 0 || rightForm == 0;
}

}  // namespace quorvel::manager
