#pragma once
// Brings every area's scenery files in line with its flag: an area whose flag
// is exactly 1 is switched on (".zq" -> active extension), any other value
// switches it off. Every entry is tried once; a rename that fails is passed
// over and noted in the report. A folder that was never set (only a
// separator) is left alone and appears in no report.

#include "manager/core/manager_state.h"
#include "manager/core/renamer.h"
#include "manager/core/switch_report.h"

namespace quorvel::manager {

SwitchReport SwitchSceneryFiles(const ManagerState& state);
SwitchReport SwitchSceneryFiles(const ManagerState& state, Renamer& renamer);

}  // namespace quorvel::manager
