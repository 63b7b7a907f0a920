/*
 * Hit-tests the canvas in pixels. Each waypoint and leg of the plan is projected with CanvasPixels
 * and measured against a fixed reach, and only while the route layer is on. PlaceAt asks the
 * canvas for a marker under the point and turns its facts into a waypoint; without one, it turns
 * the pixel itself into a position. Named then gives an unnamed user point its generated identity.
 */
#include "viewer/app/plan_hits.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

#include "qtshared/twips.h"
#include "viewer/app/canvas_pixels.h"
#include "viewer/app/map_canvas.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/plan/plan_editor.h"
#include "viewer/core/search/place_facts.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// As far from a waypoint's centre as its symbol reaches, and a little more.
constexpr double kWaypointReach = 9;
// As far from a leg's line as a click still means the leg.
constexpr double kLegReach = 5;

// Pixels from point to the piece of line between from and to.
double DistanceToLine(QPoint point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double length2 = QPointF::dotProduct(along, along);
    // Projection of point onto the segment, as a share of its length, clamped to 0..1 so that a
    // point past an end measures to that end; a zero-length leg measures to from. E.g. from (0,0)
    // to (10,0) and point (4,3): share 0.4, foot (4,0), distance 3.
    const double share =
        length2 == 0
            ? 0
            : std::clamp(QPointF::dotProduct(QPointF(point) - from, along) / length2, 0.0, 1.0);
    const QPointF foot = from + along * share;
    return std::hypot(point.x() - foot.x(), point.y() - foot.y());
}

bool RouteShown(const ViewerState& state, const plan::FlightPlan* plan) {
    return plan != nullptr && LayerOn(state.LayerFlags, Layer::Route);
}

}  // namespace

std::optional<std::size_t> WaypointAt(const ViewerState& state, const plan::FlightPlan* plan,
                                      QPoint point) {
    if (!RouteShown(state, plan)) {
        return std::nullopt;
    }
    // Walks from the last waypoint down, so of overlapping symbols the later one is hit; the i-- >
    // 0 test lets an empty plan skip the loop without unsigned wrap.
    for (std::size_t i = plan->Waypoints.size(); i-- > 0;) {
        const QPointF at = CanvasPixels(CanvasSize(state), plan->Waypoints[i].Position);
        if (std::hypot(at.x() - point.x(), at.y() - point.y()) <= kWaypointReach) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> LegAt(const ViewerState& state, const plan::FlightPlan* plan,
                                 QPoint point) {
    if (!RouteShown(state, plan)) {
        return std::nullopt;
    }
    // Leg n joins waypoints n and n+1; the test keeps n+1 in range and skips plans of fewer than
    // two waypoints.
    for (std::size_t leg = 0; leg + 1 < plan->Waypoints.size(); ++leg) {
        if (DistanceToLine(point, CanvasPixels(CanvasSize(state), plan->Waypoints[leg].Position),
                           CanvasPixels(CanvasSize(state), plan->Waypoints[leg + 1].Position)) <=
            kLegReach) {
            return leg;
        }
    }
    return std::nullopt;
}

plan::Waypoint PlaceAt(MapCanvas& canvas, ViewerState& state, QPoint point) {
    plan::Waypoint place;
    // The code treats zero from MarkerAt as no marker under the point.
    const int n = canvas.MarkerAt(point);
    const std::optional<PlaceFacts> facts =
        n == 0 ? std::nullopt : FactsOf(state, state.MarkerPool.At(n).Source);
    if (facts) {
        const bool airfield = facts->Kind == MarkerKind::Airfield;
        place.Type = airfield ? plan::WaypointType::Airport : plan::WaypointType::User;
        place.Id = airfield ? facts->Identifier : facts->Name;
        place.Name = airfield ? facts->Name : std::string();
        place.Position = facts->Position;
        return place;
    }
    // No marker: the pixel is converted through Twips and CanvasToGeo, and Id is left empty so
    // that Named numbers the point.
    MapPoint at;
    at.Left = Twips(point.x());
    at.Top = Twips(point.y());
    place.Position = CanvasToGeo(CanvasSize(state), at);
    return place;
}

plan::Waypoint Named(const plan::FlightPlan& plan, const plan::Waypoint& place) {
    return place.Type == plan::WaypointType::User && place.Id.empty()
               ? plan::UserWaypoint(plan, place.Position)
               : place;
}

}  // namespace quorvel::viewer::app
