#pragma once
// The map as a moving map: the aircraft read from the simulator at every tick
// of Timer2, its trail, the view following it, and the view moved by hand
// (a drag, the wheel, the scroll bars) or zoomed keeping its place. The
// window builds one and wires its events to it; what the user sees of it the
// canvas's painters show and the window's scroll bars follow.

#include <QPoint>
#include <functional>
#include <string>

#include "simlink/core/link.h"
#include "simlink/core/position.h"
#include "viewer/core/moving_map.h"
#include "viewer/core/zoom_anchor.h"

class QAction;

namespace quorvel::viewer {
struct ViewerState;
class PictureLoader;
}  // namespace quorvel::viewer

namespace quorvel::viewer::app {

class ChoiceKeeper;
class MapCanvas;
class MapMouse;

// What the window shows after the moving map changed the view.
struct MovingMapShell {
    // The scroll bars and the canvas's place after a scroll.
    std::function<void()> ViewMoved;
    // Everything after a zoom step: the markers were rebuilt.
    std::function<void()> Zoomed;
};

class MovingMap final {
  public:
    // followItem shows whether the view follows the aircraft; configFile is
    // where that choice is read from at start ("" for config.ini beside the
    // program), choices keeps it there.
    MovingMap(ViewerState& state, MovingMapState& moving, PictureLoader& pictures,
              simlink::LinkState& link, MapCanvas& canvas, QAction& followItem,
              std::string configFile, ChoiceKeeper& choices, MovingMapShell shell);
    ~MovingMap();
    MovingMap(const MovingMap&) = delete;
    MovingMap& operator=(const MovingMap&) = delete;

    // Timer2: the aircraft at the simulator's position (one exchange for
    // each of latitude and longitude), onto the trail, and the view after it
    // while following.
    void Tick();

    // The zoom commands keep the place at the view's centre.
    void Zoom(ZoomDirection direction);

    // Follow as stored in config.ini (start-up), as chosen (the menu item).
    void RestoreFollow();
    void ToggleFollow();
    // The user moved the view with a scroll bar: following stops.
    void ScrolledByHand();
    void ClearTrail();

  private:
    void WheelZoom(QPoint at, int steps);
    void Pan(QPoint delta);
    void SetFollow(bool follow);
    void StopFollowing();

    ViewerState& state_;
    MovingMapState& moving_;
    PictureLoader& pictures_;
    simlink::LinkState& link_;
    simlink::PositionTexts texts_;  // the readers' texts; the map takes their numbers
    MapCanvas& canvas_;
    QAction& followItem_;
    std::string configFile_;
    ChoiceKeeper& choices_;
    MovingMapShell shell_;
    MapMouse* mouse_;  // on the canvas, for as long as this lives
};

}  // namespace quorvel::viewer::app
