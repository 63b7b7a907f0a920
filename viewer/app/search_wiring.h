#pragma once
// The rooms that find places on the map, built on the window's controls and
// wired to it: the search box (a choice centres the view on the place, ends
// following and shows the place's facts in the panel over the map), the
// place panel, and the state view (a state chosen shows its objects and
// centres the view on them; leaving it draws the layers again without them,
// with the objects on top).

#include <QWidget>
#include <functional>

#include "viewer/app/window_controls.h"
#include "viewer/app/window_menus.h"

namespace quorvel::viewer {
struct ViewerState;
struct MovingMapState;
}  // namespace quorvel::viewer

namespace quorvel::viewer::app {

class MapCanvas;
class MovingMap;
class PlacePanel;
class SearchBox;
class StateChooser;

// Owned by the window's widgets (client and Picture1).
struct SearchRooms {
    PlacePanel* Place = nullptr;
    SearchBox* Search = nullptr;
    StateChooser* States = nullptr;
};

// What the window shows after a choice.
struct SearchWindow {
    std::function<void()> ShowScrollBars;
    // The state after a command; markersChanged when the pool was rebuilt.
    std::function<void(bool markersChanged)> ShowState;
    // The info panel tells why the obstacles stay away while the key is missing.
    std::function<void()> TellWhyNoObstacles;
};

SearchRooms WireSearch(ViewerState& state, MovingMapState& moving, MapCanvas& canvas,
                       MovingMap& movingMap, const Controls& controls, const MenuItems& menus,
                       QWidget* client, const SearchWindow& window);

}  // namespace quorvel::viewer::app
