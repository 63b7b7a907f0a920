#pragma once
// Whether a folder chosen for an add-on is that add-on's: it holds at least
// one of its scenery files, switched on or off.

#include <cstddef>
#include <string>

#include "manager/core/folder_lookup.h"

namespace quorvel::manager {

// Whether folder (ending in a separator) holds any file of the catalogue row
// area under its active or its inactive name, in any letter case; a folder
// that is missing or can't be read holds none.
bool HoldsFilesOf(std::size_t area, const std::string& folder, FolderLookup& lookup);

}  // namespace quorvel::manager
