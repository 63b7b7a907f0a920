#include "viewer/app/moving_map.h"

#include <QAction>

#include "qtshared/twips.h"
#include "settings/settings.h"
#include "viewer/app/choice_keeper.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/map_mouse.h"
#include "viewer/core/config_keys.h"
#include "viewer/core/follow.h"
#include "viewer/core/projection.h"
#include "viewer/core/scroll_to.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

MovingMap::MovingMap(ViewerState& state, MovingMapState& moving, PictureLoader& pictures,
                     simlink::LinkState& link, MapCanvas& canvas, QAction& followItem,
                     std::string configFile, ChoiceKeeper& choices, MovingMapShell shell)
    : state_(state),
      moving_(moving),
      pictures_(pictures),
      link_(link),
      canvas_(canvas),
      followItem_(followItem),
      configFile_(std::move(configFile)),
      choices_(choices),
      shell_(std::move(shell)),
      mouse_(new MapMouse(
          &canvas, MapMouseHandlers{[this](QPoint delta) { Pan(delta); },
                                    [this](QPoint at, int steps) { WheelZoom(at, steps); }})) {}

MovingMap::~MovingMap() {
    delete mouse_;
}

void MovingMap::Tick() {
    const double latitude = simlink::ReadLatitude(link_, texts_);
    const double longitude = simlink::ReadLongitude(link_, texts_);
    if (AircraftAt(state_, moving_, GeoPoint{latitude, longitude})) {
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
    const ViewAnchor anchor = AnchorAt(state_, Twips(inView.y()), Twips(inView.x()));
    bool zoomed = false;
    for (; steps > 0 && state_.ZoomLevel < 3; --steps, zoomed = true) {
        ZoomKeeping(state_, pictures_, ZoomDirection::In, anchor);
    }
    for (; steps < 0 && state_.ZoomLevel > 1; ++steps, zoomed = true) {
        ZoomKeeping(state_, pictures_, ZoomDirection::Out, anchor);
    }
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

void MovingMap::RestoreFollow() {
    SetFollow(settings::ReadSetting(kLanguageSection, kFollowAircraftKey, "", configFile_) == "1");
}

void MovingMap::ToggleFollow() {
    SetFollow(!moving_.Follow);
    choices_.Keep(followItem_, kFollowAircraftKey, moving_.Follow ? "1" : "0");
}

void MovingMap::SetFollow(bool follow) {
    moving_.Follow = follow;
    followItem_.setChecked(follow);
    const std::optional<TrailPoint> latest = moving_.Track.Last();
    if (follow && latest &&
        FollowAircraft(state_, GeoToCanvas(CanvasSize(state_), latest->Position))) {
        shell_.ViewMoved();
    }
}

void MovingMap::StopFollowing() {
    if (moving_.Follow) {
        ToggleFollow();
    }
}

void MovingMap::ScrolledByHand() {
    StopFollowing();
}

void MovingMap::ClearTrail() {
    moving_.Track.Clear();
    canvas_.LiveLayersChanged();
}

}  // namespace quorvel::viewer::app
