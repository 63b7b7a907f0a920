#pragma once
// The manager's settings read from config.ini into its state.

#include "manager/core/manager_state.h"

namespace quorvel::manager {

// Reads every flag, add-on folder, the language and the product folder from
// the settings file. A step that fails is passed over: a flag whose text is
// not a 16-bit number keeps its value. Folders gain a final separator in
// memory only; a relative product folder is taken in the folder of config.ini,
// which is the program's (product_folder.h). The window shows the folders and
// the language mark afterwards.
void LoadSettings(ManagerState& state);

}  // namespace quorvel::manager
