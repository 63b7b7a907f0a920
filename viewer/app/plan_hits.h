#pragma once
// What of the plan and of the map lies under a point of the canvas (pixels),
// as the map's context menu and a waypoint's drag ask it. The route is only
// hit while its layer is on: what isn't drawn can't be pointed at.

#include <QPoint>
#include <cstddef>
#include <optional>

#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class MapCanvas;

// The route's waypoint drawn at point (the topmost), if any; nothing
// without a plan.
std::optional<std::size_t> WaypointAt(const ViewerState& state, const plan::FlightPlan* plan,
                                      QPoint point);
// The leg whose line passes by point, if any (first first).
std::optional<std::size_t> LegAt(const ViewerState& state, const plan::FlightPlan* plan,
                                 QPoint point);
// The place of the marker under point (an airfield as itself, a city or an
// obstacle as a user point of its name), else a user point there without an
// identifier.
plan::Waypoint PlaceAt(MapCanvas& canvas, ViewerState& state, QPoint point);
// place as the plan takes it: a user point without an identifier becomes
// WPn, the lowest number free.
plan::Waypoint Named(const plan::FlightPlan& plan, const plan::Waypoint& place);

}  // namespace quorvel::viewer::app
