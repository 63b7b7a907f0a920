#pragma once
// The window's commands wired to what runs them: the tool bar's buttons,
// their menu items (a menu item runs exactly its button's action), the F key
// (following), the hidden state chooser, the scroll bars and the timers
// (Timer1 the pointer's read-out, Timer2 the aircraft's tick, Timer3 hides
// the info panel again). Each event calls its room; the hidden Command1
// encrypts the database's hidden coordinates, which the search reads again.

#include <QWidget>
#include <functional>

#include "viewer/app/window_controls.h"
#include "viewer/app/window_menus.h"
#include "viewer/core/language.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class AircraftLink;
class LayerCommands;
class Legend;
class MapCanvas;
class MovingMap;
class SearchBox;
class StateChooser;

// What the commands reach; each outlives the window's controls.
struct CommandTargets {
    ViewerState& State;
    MapCanvas& Canvas;
    MovingMap& Map;
    LayerCommands& Layers;
    Legend& LegendPanel;
    AircraftLink& Aircraft;
    StateChooser& States;
    SearchBox& Search;
    // The window's own steps: the encryption's "done", the end, the
    // language chosen, the pointer's read-out.
    std::function<void()> EncryptionFinished;
    std::function<void()> End;
    std::function<void(Language)> SetLanguage;
    std::function<void()> ShowPointer;
};

// Connects every command of controls and menus on window.
void ConnectCommands(QWidget& window, const Controls& controls, const MenuItems& menus,
                     const CommandTargets& targets);

// The zoom commands disabled at the ends, where the design hides them: the
// tool bar keeps its places.
void ShowZoomEnds(const ViewerState& state, const Controls& controls, const MenuItems& menus);

}  // namespace quorvel::viewer::app
