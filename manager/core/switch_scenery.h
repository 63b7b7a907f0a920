#pragma once
// Brings every area's scenery files in line with its flag: an area whose flag
// is exactly 1 is switched on (".zq" -> active extension), any other value
// switches it off. Every entry is tried once; a rename that fails is passed
// over. A folder that was never set (only a separator) is left alone.

#include "manager/core/manager_state.h"
#include "manager/core/renamer.h"

namespace quorvel::manager {

void SwitchSceneryFiles(const ManagerState& state);
void SwitchSceneryFiles(const ManagerState& state, Renamer& renamer);

}  // namespace quorvel::manager
