// A million obstacles against a route of many legs: each leg first passes
// over what lies outside a box of latitude and longitude round it, so that
// the spherical trigonometry runs only for the few near it.

#include "viewer/core/plan/route_obstacles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "viewer/core/database/object_database.h"
#include "viewer/core/database/place_rows.h"
#include "viewer/core/geometry/great_circle.h"
#include "viewer/core/plan/leg_offset.h"
#include "viewer/core/plan/plan_legs.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::plan {
namespace {

// Nautical miles in one degree of a great circle on a sphere of kEarthRadiusNm, so one degree of
// latitude anywhere and one of longitude on the equator.
constexpr double kNmPerDegree = kEarthRadiusNm * std::numbers::pi / 180.0;

// Every point within radiusNm of centre lies inside; some others too.
struct Box {
    double south = 0, north = 0, west = 0, east = 0;

    // rise is the radius in degrees of latitude. Meridians draw together away from the equator, so
    // the longitude half-width divides rise by the cosine of the largest absolute latitude the box
    // reaches. Centre at latitude 50 with rise 1° gives widest 51 and across 1 / cos 51° ≈ 1.59°.
    static Box Round(GeoPoint centre, double radiusNm) {
        const double rise = radiusNm / kNmPerDegree;
        const double widest =
            std::max(std::fabs(centre.Latitude - rise), std::fabs(centre.Latitude + rise));
        // From 89° on, the cosine nears zero and any longitude may lie within reach of the pole,
        // so the box spans all 360°.
        const double across = widest >= 89 ? 360 : rise / std::cos(widest * std::numbers::pi / 180);
        return {centre.Latitude - rise, centre.Latitude + rise, centre.Longitude - across,
                centre.Longitude + across};
    }

    // Longitude is measured as the distance from the box's middle, wrapped into ±180 by remainder,
    // so a box across the antimeridian still holds points beyond it. West 178, east 182, point
    // −179: remainder(−359, 360) = 1 ≤ 2, so the point is held. A box of across 360 holds every
    // longitude. Latitudes past ±90 are not wrapped and simply reach the pole.
    bool Holds(GeoPoint point) const {
        const double gap = std::fabs(std::remainder(point.Longitude - (west + east) / 2, 360.0));
        return point.Latitude >= south && point.Latitude <= north && gap <= (east - west) / 2;
    }
};

struct LegArea {
    Leg leg;
    GeoPoint from, to;
    Box box;
};

// The box is centred on the leg's start, with the leg's length plus the corridor as radius, so a
// point within corridorNm of any part of the leg lies inside it. A leg runs from waypoint From to
// the one after it.
std::vector<LegArea> LegAreas(const FlightPlan& plan, double corridorNm) {
    std::vector<LegArea> areas;
    for (const Leg& leg : PlanLegs(plan)) {
        const GeoPoint from = plan.Waypoints[leg.From].Position;
        areas.push_back({leg, from, plan.Waypoints[leg.From + 1].Position,
                         Box::Round(from, leg.DistanceNm + corridorNm)});
    }
    return areas;
}

// Legs are tried in route order and the first near enough wins, so an obstacle beside two legs is
// listed once, at the earlier one. The box test only spares the trigonometry of OffsetFromLeg for
// far places.
std::optional<RouteObstacle> BesideRoute(const std::vector<LegArea>& areas, const PlaceRow& place,
                                         double corridorNm) {
    for (const LegArea& area : areas) {
        if (!area.box.Holds(place.Position)) {
            continue;
        }
        const LegOffset offset = OffsetFromLeg(area.from, area.to, place.Position);
        if (offset.FromLegNm <= corridorNm) {
            RouteObstacle obstacle;
            obstacle.Typ = place.Typ;
            obstacle.Name = place.Name;
            obstacle.Position = place.Position;
            obstacle.Leg = area.leg.From;
            // A foot before the leg's start or past its end is clamped to that end. A place 0.5 nm
            // before a leg starting at 40 nm gets AlongNm 40.
            obstacle.AlongNm =
                area.leg.StartNm + std::clamp(offset.AlongNm, 0.0, area.leg.DistanceNm);
            obstacle.AcrossNm = offset.AcrossNm;
            return obstacle;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<RouteObstacle> ObstaclesAlongRoute(ViewerState& state, const FlightPlan& plan,
                                               double corridorNm) {
    std::vector<RouteObstacle> found;
    // An empty list of legs returns before the database is opened.
    const std::vector<LegArea> areas = LegAreas(plan, corridorNm);
    Recordset rows;
    if (areas.empty() || !rows.Open(state.ObjectDatabase, PlaceQuery(MarkerKind::Object))) {
        return found;
    }
    const PlaceRowReader reader(rows, MarkerKind::Object);
    // walked counts every row from 1, rows the reader can't place included, so Source names the
    // row by its place in the query's order.
    std::uint32_t walked = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
        ++walked;
        const auto place = reader.Read(state);
        auto obstacle = place ? BesideRoute(areas, *place, corridorNm) : std::nullopt;
        if (obstacle) {
            obstacle->Source = MarkerSource{MarkerKind::Object, 0, walked};
            found.push_back(std::move(*obstacle));
        }
    }
    // A stable sort keeps database order among obstacles at the same distance along the route.
    std::ranges::stable_sort(found, {}, &RouteObstacle::AlongNm);
    return found;
}

}  // namespace quorvel::viewer::plan
