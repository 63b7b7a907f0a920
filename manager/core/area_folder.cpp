/*
 * Forms the text placed before each of an area's file names.
 */
#include "manager/core/area_folder.h"

namespace quorvel::manager {

std::optional<std::string> AreaFolderPrefix(const ManagerState& state, std::size_t area, char sep) {
    const bool isState = !IsAddon(area);
    const std::string& folder =
        isState ? state.ProductFolder : state.AddonFolder[AddonNumber(area)];
    // An empty folder, or one made only of separators, yields nothing.
    if (folder.find_first_not_of(sep) == std::string::npos) {
        return std::nullopt;
    }
    return isState ? folder + sep : folder;
}

}  // namespace quorvel::manager
