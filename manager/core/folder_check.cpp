/*
 * Tries the area's files one by one and stops at the first name the lookup reports as present.
 */
#include "manager/core/folder_check.h"

#include <algorithm>

#include "manager/core/area_files.h"

namespace quorvel::manager {

bool HoldsFilesOf(std::size_t area, const std::string& folder, FolderLookup& lookup) {
    const auto& files = AreaFileList(area);
    return std::any_of(files.begin(), files.end(), [&](const FileEntry& entry) {
        // Comparing with true counts a lookup with no answer, such as for a missing folder, as not
        // holding.
        return lookup.Holds(folder, entry.baseName + std::string(entry.activeExtension)) == true ||
               lookup.Holds(folder, entry.baseName + std::string(kInactiveExtension)) == true;
    });
}

}  // namespace quorvel::manager
