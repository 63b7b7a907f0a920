#pragma once
// What is wrong with the install that the window must say at start, before
// the user's clicks mislead them: config.ini that can't be read or holds none
// of the area switches, and the Images folder missing or its pictures
// unreadable. The words in German when german, else in English; UTF-8.

#include <cstddef>
#include <string>

#include "manager/core/manager_state.h"

namespace quorvel::manager {

enum class ConfigTrouble {
    None,
    Missing,     // no config.ini: every area starts switched off
    Unreadable,  // it is there but can't be read: as if missing, and no folder known
    NoSwitches,  // read, but none of the 22 area switches in section CONFIG
};

// Looks at state.settingsFile (empty: config.ini beside the program).
ConfigTrouble CheckConfigFile(const ManagerState& state);

// What the user is told about trouble (not None); path: config.ini's.
std::string ConfigTroubleText(ConfigTrouble trouble, const std::string& path, bool german);

// The pictures of Images that could not be read: the folder itself missing,
// or count pictures (the first of them named first) unreadable in it. The
// map shows built-in pictures in their place, each area's state all the same.
struct PictureTrouble {
    bool folderMissing = false;
    std::size_t count = 0;
    std::string first;
};

std::string PictureTroubleText(const PictureTrouble& trouble, const std::string& imagesFolder,
                               bool german);

}  // namespace quorvel::manager
