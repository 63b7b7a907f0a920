#pragma once
// The bar below the pages (MenuLeiste) with its two buttons, each a picture
// (ImgSave, ImgClose) under a label (lblSave, lblClose). A click on a
// picture, or any mouse button pressed on a label, runs the button's
// command. A label pressed takes its colour at once, orange for Save and
// green for Close, and Save's goes back to rest when released.

#include <functional>

class QWidget;

namespace quorvel::manager::app {

class CaptionedControls;

struct BottomBarCommands {
    std::function<void()> save;
    std::function<void()> saveAndClose;
};

// Places the bar on the window's client area, below what is placed later;
// the labels' captions are kept in captions.
void PlaceBottomBar(QWidget& client, CaptionedControls& captions,
                    const BottomBarCommands& commands);

}  // namespace quorvel::manager::app
