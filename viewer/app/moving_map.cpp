/*
 * Carries out the moving map's commands on the shared ViewerState and MovingMapState, and tells
 * the window through the shell callbacks what to redraw. Aircraft readings move the icon and,
 * while following, the view. Zooms keep an anchor point in place, and drags and wheel steps arrive
 * from a MapMouse that this object owns. Moving the view by hand turns following off, and each
 * change of the follow choice is written to the config file and reported to the ChoiceKeeper.
 */
#include "viewer/app/moving_map.h"

#include <QAction>
#include <QToolButton>

#include "qtshared/twips.h"
#include "viewer/app/choice_keeper.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/map_mouse.h"
#include "viewer/core/aircraft/follow.h"
#include "viewer/core/config/view_memory.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/scroll_to.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

// The MapMouse is created on the canvas with handlers that call back into this object, and the
// destructor deletes it, so it never outlives them.
MovingMap::MovingMap(ViewerState& state, MovingMapState& moving, PictureLoader& pictures,
                     MapCanvas& canvas, FollowControls follow, std::string configFile,
                     ChoiceKeeper& choices, MovingMapShell shell)
    : state_(state),
      moving_(moving),
      pictures_(pictures),
      canvas_(canvas),
      follow_(follow),
      configFile_(std::move(configFile)),
      choices_(choices),
      shell_(std::move(shell)),
      mouse_(new MapMouse(
          &canvas, MapMouseHandlers{[this](QPoint delta) { Pan(delta); },
                                    [this](QPoint at, int steps) { WheelZoom(at, steps); }})) {}

MovingMap::~MovingMap() {
    delete mouse_;
}

void MovingMap::AircraftRead(std::optional<GeoPoint> position,
                             std::optional<double> trueHeadingDegrees) {
    // A true result means the view was moved after the aircraft; the live layers are repainted
    // either way, so the icon and trail update even when the view stays put.
    if (AircraftAt(state_, moving_, position, trueHeadingDegrees)) {
        shell_.ViewMoved();
    }
    canvas_.LiveLayersChanged();
}

void MovingMap::Zoom(ZoomDirection direction) {
    ZoomKeeping(state_, pictures_, direction, CentreAnchor(state_));
    shell_.Zoomed();
}

void MovingMap::WheelZoom(QPoint at, int steps) {
    const QPoint inView = canvas_.mapToParent(at);
    // The anchor is the map point under the cursor, taken in the parent's coordinates, so every
    // wheel step below zooms about it.
    const ViewAnchor anchor = AnchorAt(state_, Twips(inView.y()), Twips(inView.x()));
    bool zoomed = false;
    // Steps are used only while ZoomLevel is below 3 going in or above 1 going out; steps left
    // over at a limit are dropped.
    for (; steps > 0 && state_.ZoomLevel < 3; --steps, zoomed = true) {
        ZoomKeeping(state_, pictures_, ZoomDirection::In, anchor);
    }
    for (; steps < 0 && state_.ZoomLevel > 1; ++steps, zoomed = true) {
        ZoomKeeping(state_, pictures_, ZoomDirection::Out, anchor);
    }
    // Following stops only when a zoom step was taken, so turning the wheel at a zoom limit leaves
    // it on.
    if (zoomed) {
        StopFollowing();
        shell_.Zoomed();
    }
}

void MovingMap::Pan(QPoint delta) {
    StopFollowing();
    if (PanBy(state_, Twips(delta.y()), Twips(delta.x()))) {
        shell_.ViewMoved();
    }
}

void MovingMap::RestoreFollow(bool follow) {
    SetFollow(follow);
}

void MovingMap::ToggleFollow() {
    ChooseFollow(!moving_.Follow);
}

void MovingMap::ChooseFollow(bool follow) {
    // Only a real change is written to the config file, so the repeated StopFollowing calls from
    // drags and scrolls don't rewrite it.
    const bool changed = follow != moving_.Follow;
    SetFollow(follow);
    if (changed) {
        choices_.Report(follow_.Item, WriteFollowAircraft(follow, configFile_));
    }
}

// Shows the choice on both controls without writing it anywhere; RestoreFollow calls this directly
// so the start-up value isn't written back.
void MovingMap::SetFollow(bool follow) {
    moving_.Follow = follow;
    follow_.Item.setChecked(follow);
    follow_.Button.setChecked(follow);
    const std::optional<GeoPoint>& aircraft = moving_.Aircraft;
    // Jumps to the aircraft only when turning following on with a known, valid position.
    if (follow && aircraft && IsPosition(*aircraft) &&
        FollowAircraft(state_, GeoToCanvas(CanvasSize(state_), *aircraft))) {
        shell_.ViewMoved();
    }
}

void MovingMap::StopFollowing() {
    ChooseFollow(false);
}

void MovingMap::ScrolledByHand() {
    StopFollowing();
}

void MovingMap::ClearTrail() {
    // Both the recorded track and the logbook flight are cleared before the live layers are
    // repainted.
    moving_.Track.Clear();
    moving_.Flight.reset();
    canvas_.LiveLayersChanged();
}

}  // namespace quorvel::viewer::app
