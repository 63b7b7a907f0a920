#pragma once
// The menu texts of the chosen language, read from table Menu.

#include <optional>
#include <string>
#include <string_view>

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

// Fills state.MenuCaptions from the rows of table Menu whose Var is "mnu_Menu",
// with the column NameColumn(state.Language); stops at a row whose Index is
// null or outside 0 to 20.
void LoadMenuCaptions(ViewerState& state);

// The text a menu item shows for a place of MenuCaptions: "" for a place no
// row has filled, the value as text otherwise; nothing for a null, which
// ends the distribution of the captions at that place.
std::optional<std::string> MenuCaptionText(const MenuCaption& caption,
                                           std::string_view decimalSeparator);

// What the window shows at place 1 to 20 where the database gives no text
// (no database, no row, an empty text): the text the package's table Menu
// holds for it in language. "" for any other place.
std::string_view BuiltInMenuCaption(std::size_t place, Language language);

}  // namespace quorvel::viewer
