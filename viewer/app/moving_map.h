#pragma once
// The map as a moving map: the aircraft as each tick of Timer2 reads it, its
// trail, the view following it, and the view moved by hand (a drag, the
// wheel, the scroll bars) or zoomed keeping its place. The window builds one
// and wires its events to it; what the user sees of it the canvas's painters
// show and the window's scroll bars follow.

#include <QPoint>
#include <functional>
#include <optional>
#include <string>

#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/view/zoom_anchor.h"

class QAction;
class QToolButton;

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

// Where the user sees whether the view follows the aircraft: the View menu's
// item and the tool bar's button, both checked while it does.
struct FollowControls {
    QAction& Item;
    QToolButton& Button;
};

class MovingMap final {
  public:
    // configFile is where the follow choice is kept ("" for config.ini
    // beside the program); choices tells when it can't be.
    MovingMap(ViewerState& state, MovingMapState& moving, PictureLoader& pictures,
              MapCanvas& canvas, FollowControls follow, std::string configFile,
              ChoiceKeeper& choices, MovingMapShell shell);
    ~MovingMap();
    MovingMap(const MovingMap&) = delete;
    MovingMap& operator=(const MovingMap&) = delete;

    // A tick's reading: the aircraft's position and true heading where they
    // were read sane. The icon to it, onto the trail and the view after it
    // while following; without a position the icon and trail show stale.
    void AircraftRead(std::optional<GeoPoint> position, std::optional<double> trueHeadingDegrees);

    // The zoom commands keep the place at the view's centre.
    void Zoom(ZoomDirection direction);

    // Follow as config.ini keeps it (start-up: shown, never written back).
    void RestoreFollow(bool follow);
    // The menu item, the button and the key F switch it; turned on, it
    // brings the aircraft into the view's middle. Each choice is kept.
    void ToggleFollow();
    // The user moved the view with a scroll bar: following stops.
    void ScrolledByHand();
    // "Flugspur löschen": the trail and the flight shown from the logbook
    // leave the map; the record keeps them.
    void ClearTrail();
    // Moves the map's content by delta pixels, as a drag or a key does:
    // following stops.
    void Pan(QPoint delta);

  private:
    void WheelZoom(QPoint at, int steps);
    void ChooseFollow(bool follow);
    void SetFollow(bool follow);
    void StopFollowing();

    ViewerState& state_;
    MovingMapState& moving_;
    PictureLoader& pictures_;
    MapCanvas& canvas_;
    FollowControls follow_;
    std::string configFile_;
    ChoiceKeeper& choices_;
    MovingMapShell shell_;
    MapMouse* mouse_;  // on the canvas, for as long as this lives
};

}  // namespace quorvel::viewer::app
