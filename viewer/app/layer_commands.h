#pragma once
// The layer commands as the window runs them: the buttons and View menu
// items of the layer table's rows, "Clear all", the check marks, and the
// switches kept in config.ini.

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
    // configFile: where the switches are kept ("" for config.ini beside the
    // program); choices tells a refused write.
    LayerCommands(ViewerState& state, PictureLoader& pictures, std::string configFile,
                  ChoiceKeeper& choices, const Controls& controls, const MenuItems& menus,
                  LayerShell shell);

    // Runs each row's command on a click of its button or its item.
    void Connect(QObject& context);

    // Start-up: the kept switches of the view's aids, as the user left them.
    void RestoreAids(const LayerSwitches& kept);
    // Start-up: the map's layers as the user left them, each as its command
    // sets it, written nowhere.
    void RestoreMap(const LayerSwitches& kept);
    // A command: the layer switched, shown and kept.
    void Run(const LayerRow& row);
    void ClearAll();
    void ShowChecks() const;

  private:
    void Switch(const LayerRow& row);
    void Keep(const LayerRow& row);

    ViewerState& state_;
    PictureLoader& pictures_;

    std::string configFile_;
    ChoiceKeeper& choices_;
    const Controls& controls_;
    const MenuItems& menus_;
    LayerShell shell_;
};

}  // namespace quorvel::viewer::app
