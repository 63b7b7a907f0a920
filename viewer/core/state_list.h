#pragma once
// The reader of table Land: the state chooser.

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

// Fills state.ComboLand and state.StateNames from table Land; an empty or
// unreadable table leaves the chooser with its built-in text.
void LoadStateList(ViewerState& state);

}  // namespace quorvel::viewer
