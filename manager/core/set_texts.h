#pragma once
// What a scenery set holds, in words: a line for the states and one for the
// other add-ons, so a set's dialog shows them apart.

#include <string>

#include "manager/core/catalogue.h"
#include "manager/core/scenery_sets.h"

namespace quorvel::manager {

// "States on: Bayern, Berlin; all others off", "Other add-ons: not in this
// set, left as they are", in German when german.
std::string SetContentText(const SetSwitches& on, const SetSwitches& held, AreaKind kind,
                           bool german);

}  // namespace quorvel::manager
