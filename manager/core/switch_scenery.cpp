#include "manager/core/switch_scenery.h"

#include "manager/core/area_files.h"
#include "settings/program_folder.h"

namespace quorvel::manager {
namespace {

// A folder that was never set holds nothing but a separator after loading.
// Read as a path it would be the root of the (current) drive, where no
// scenery of the package lies: its area is left alone.
bool NeverSet(const std::string& folder, char sep) {
    return folder.find_first_not_of(sep) == std::string::npos;
}

}  // namespace

void SwitchSceneryFiles(const ManagerState& state, Renamer& renamer) {
    const char sep = settings::PathSeparator();
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const bool isState = !IsAddon(area);
        const std::string& folder =
            isState ? state.ProductFolder : state.AddonFolder[AddonNumber(area)];
        if (NeverSet(folder, sep)) {
            continue;
        }
        // A state's files lie one separator further: the file system reads
        // the doubled separator as one.
        const std::string prefix = isState ? folder + sep : folder;
        const bool switchOn = state.AreaFlag[area] == 1;
        for (const FileEntry& entry : AreaFileList(area)) {
            const std::string active = prefix + entry.baseName + std::string(entry.activeExtension);
            const std::string inactive = prefix + entry.baseName + std::string(kInactiveExtension);
            // A rename that fails leaves the file as it was, to be tried again
            // by the next run.
            (void)(switchOn ? renamer.Rename(inactive, active) : renamer.Rename(active, inactive));
        }
    }
}

void SwitchSceneryFiles(const ManagerState& state) {
    const auto renamer = MakePlatformRenamer(kSceneryEndings);
    SwitchSceneryFiles(state, *renamer);
}

}  // namespace quorvel::manager
