#pragma once
// A set to apply, named in both languages (the built-in ones differ); it
// changes only the areas it holds.

#include <string>

#include "manager/core/scenery_sets.h"

namespace quorvel::manager::app {

struct SetToApply {
    std::string english;
    std::string german;
    SetSwitches on;
    SetSwitches held;
};

}  // namespace quorvel::manager::app
