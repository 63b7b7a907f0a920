#pragma once
// Where an area's scenery files lie: the text put before each file name.

#include <cstddef>
#include <optional>
#include <string>

#include "manager/core/manager_state.h"
#include "settings/program_folder.h"

namespace quorvel::manager {

// ProductFolder plus a further separator for a state (the file system reads
// the doubled one as one), the add-on's own folder for an add-on; nothing
// for a folder that was never set. Such a folder holds only a separator after
// loading; read as a path it would be the root of the (current) drive, where
// no scenery of the package lies.
std::optional<std::string> AreaFolderPrefix(const ManagerState& state, std::size_t area,
                                            char sep = settings::PathSeparator());

}  // namespace quorvel::manager
