/*
 * Walks each pair of consecutive waypoints to build a leg with its course, length and running
 * start distance. It also sums leg lengths from a given waypoint to the end.
 */
#include "viewer/core/plan/plan_legs.h"

#include "viewer/core/geometry/great_circle.h"

namespace quorvel::viewer::plan {

std::vector<Leg> PlanLegs(const FlightPlan& plan) {
    std::vector<Leg> legs;
    // A running total: each leg's StartNm is the sum of the leg lengths before it, so legs of 10
    // and 25 NM start at 0 and 10.
    double along = 0;
    for (std::size_t i = 0; i + 1 < plan.Waypoints.size(); ++i) {
        const GeoPoint from = plan.Waypoints[i].Position;
        const GeoPoint to = plan.Waypoints[i + 1].Position;
        const double distance = GreatCircleNm(from, to);
        legs.push_back({i, InitialBearingDegrees(from, to), distance, along});
        along += distance;
    }
    return legs;
}

// An index at or past the last waypoint runs no loop and gives 0.
double RouteNmFrom(const FlightPlan& plan, std::size_t index) {
    double length = 0;
    for (std::size_t i = index; i + 1 < plan.Waypoints.size(); ++i) {
        length += GreatCircleNm(plan.Waypoints[i].Position, plan.Waypoints[i + 1].Position);
    }
    return length;
}

}  // namespace quorvel::viewer::plan
