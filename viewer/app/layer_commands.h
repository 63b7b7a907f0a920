#pragma once
// The layer commands as the window runs them: the buttons and View menu
// items of the layer table's rows, "Clear all", the check marks, and the
// switches that config.ini keeps.

#include <functional>
#include <string>

#include "viewer/app/window_controls.h"
#include "viewer/app/window_menus.h"
#include "viewer/core/layers/layer_table.h"

class QObject;

namespace quorvel::viewer {
struct ViewerState;
class PictureLoader;
}  // namespace quorvel::viewer

namespace quorvel::viewer::app {

// What the window shows after a command.
struct LayerShell {
    // Everything; markersChanged when the pool was rebuilt.
    std::function<void(bool markersChanged)> Show;
    // The obstacles were asked for: the info panel may have to say why none show.
    std::function<void()> ObstaclesAsked;
};

class ChoiceKeeper;

class LayerCommands {
  public:
    // configFile: where the kept switches are read from at start ("" for
    // config.ini beside the program); choices keeps them there.
    LayerCommands(ViewerState& state, PictureLoader& pictures, std::string configFile,
                  ChoiceKeeper& choices, const Controls& controls, const MenuItems& menus,
                  LayerShell shell);

    // Runs each row's command on a click of its button or its item.
    void Connect(QObject& context);

    // The switches config.ini keeps, as the user left them (start-up).
    void RestoreKept();
    void Run(const LayerRow& row);
    void ClearAll();
    void ShowChecks() const;

  private:
    ViewerState& state_;
    PictureLoader& pictures_;
    void Keep(const LayerRow& row);

    std::string configFile_;
    ChoiceKeeper& choices_;
    const Controls& controls_;
    const MenuItems& menus_;
    LayerShell shell_;
};

}  // namespace quorvel::viewer::app
