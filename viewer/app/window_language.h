#pragma once
// The window in its language: mnu_de's and mnu_en's check marks, the
// captions of the items added to the design with their buttons' tooltips,
// the key notice, the notice line and the pointer read-out's captions; and
// the database's captions (MenuCaptions) on the items and buttons that take
// theirs from it.

#include "viewer/app/window_controls.h"
#include "viewer/app/window_menus.h"
#include "viewer/core/language.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

// Sets state.Language and shows it.
void ShowLanguage(ViewerState& state, const Controls& controls, const MenuItems& menus,
                  Language language);

// The texts of state.MenuCaptions (menu_texts.h) on the items and buttons
// they name, in their order, up to a place that holds a null.
void ApplyMenuCaptions(const ViewerState& state, const Controls& controls, const MenuItems& menus);

}  // namespace quorvel::viewer::app
