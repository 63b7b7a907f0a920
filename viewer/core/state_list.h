#pragma once
// Readers of the small tables: the state chooser and the menu texts.

namespace quorvel::viewer {

struct ViewerState;

// Fills state.ComboLand and state.StateNames from table Land; an empty or
// unreadable table leaves the chooser with its built-in text.
void LoadStateList(ViewerState& state);

// Fills state.MenuCaptions from the rows of table Menu whose Var is "mnu_Menu",
// with the column named by state.NameColumn; stops at a row whose Index is
// null or outside 0 to 20.
void LoadMenuCaptions(ViewerState& state);

}  // namespace quorvel::viewer
