#pragma once
// The reader of table Land: the state chooser.

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

// Fills state.ComboLand and state.StateNames from table Land; an empty or
// unreadable table leaves the chooser with its built-in text.
void LoadStateList(ViewerState& state);

// Whether the window offers the state view (its menu item mnu_chooseCountry
// enabled, the chooser shown): once LoadStateList found a state to choose.
bool StateViewOffered(const ViewerState& state);

}  // namespace quorvel::viewer
