/*
 * Renames each area's listed scenery files to match its flag and records every attempt. For each
 * area with a set folder prefix, every FileEntry gives one pair of names: the same prefix and base
 * name, with the active or the inactive extension. The pair is reversed for an area switched on.
 * The second overload builds the platform renamer, tells it the scenery endings, and runs the
 * first.
 */
#include "manager/core/switch_scenery.h"

#include <utility>

#include "manager/core/area_files.h"
#include "manager/core/area_folder.h"

namespace quorvel::manager {

SwitchReport SwitchSceneryFiles(const ManagerState& state, Renamer& renamer) {
    SwitchReport report;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        // No prefix means the folder was never set, so none of the area's files are tried or
        // reported.
        const std::optional<std::string> prefix = AreaFolderPrefix(state, area);
        if (!prefix) {
            continue;
        }
        const bool switchOn = IsOn(state.AreaFlag[area]);
        for (const FileEntry& entry : AreaFileList(area)) {
            std::string from = *prefix + entry.baseName + std::string(entry.activeExtension);
            std::string to = *prefix + entry.baseName + std::string(kInactiveExtension);
            // The names are built for switching off (active to inactive). For an area that is on
            // they swap, so "Bayern_01.zq" becomes "Bayern_01.bgl".
            if (switchOn) {
                std::swap(from, to);
            }
            // The entry is added before the rename with an empty outcome, which stays kRenamed
            // unless the rename reports an error.
            FileSwitch& file =
                report.files.emplace_back(FileSwitch{area, std::move(from), std::move(to), {}});
            // A rename that fails leaves the file as it was, to be tried again
            // by the next run.
            const RenameResult result = renamer.Rename(file.from, file.to);
            if (!result.ok()) {
                file.outcome = result.error().code;
            }
        }
    }
    return report;
}

SwitchReport SwitchSceneryFiles(const ManagerState& state) {
    const auto renamer = MakePlatformRenamer(kSceneryEndings);
    return SwitchSceneryFiles(state, *renamer);
}

}  // namespace quorvel::manager
