#pragma once
// What the folder dialog asks of a folder chosen for an add-on.

#include <cstddef>

#include "manager/app/folder_dialog.h"

namespace quorvel::manager::app {

// Warns, naming the add-on of catalogue row area, when the scenery folder the
// chosen folder is stored as holds none of its files.
FolderCheck AddonFolderCheck(std::size_t area, bool german);

}  // namespace quorvel::manager::app
