#pragma once
// What ApplyMenuCaptions writes, in its order: the captions of the menu items
// of places 1 to 20, then the tooltips of the nine tool buttons. The layers'
// items and buttons and their places come from the layer table.

#include <string>
#include <vector>

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

struct MenuText {
    const char* Control;  // objectName of the menu item or tool button
    bool ToolTip;         // the button's tooltip rather than an item's caption
    std::string Text;     // UTF-8
};

// The texts to apply in order; a place the database gave no text has its
// built-in one (BuiltInMenuCaption) in the window's language. A place
// holding a database null can't be made into a text: the list ends before
// the first control that names it, so the controls after it keep their texts.
std::vector<MenuText> MenuCaptionTexts(const ViewerState& state);

}  // namespace quorvel::viewer::app
