#pragma once
// The simulator link as the viewer's window uses it: opened at start-up and
// by the Connect command (button and menu item run the same logic). Neither
// shows anything to the user; true tells the window to make the aircraft icon
// visible.

#include "simlink/core/link.h"

namespace quorvel::simlink {

// Start-up: a fresh link, opened for any simulator version.
bool OpenLinkAtStart(LinkState& link);

// The Connect command. A link that is already open stays open and unchanged
// (and gives false).
bool ConnectToSimulator(LinkState& link);

}  // namespace quorvel::simlink
