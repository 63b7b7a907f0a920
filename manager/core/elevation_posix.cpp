#include "manager/core/elevation.h"

namespace quorvel::manager {

// A folder a user may not write to here is one for its owner to open up:
// no program asks for another user's rights by itself.
bool CanRestartElevated() {
    return false;
}

bool RestartElevated() {
    return false;
}

}  // namespace quorvel::manager
