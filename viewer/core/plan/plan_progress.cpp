/*
 * Tracks a flight along a plan's waypoints. StartFlying or DirectTo creates a PlanProgress, and
 * AdvancePlan moves Next past each waypoint the aircraft has passed. ActiveLeg and
 * ReadNextWaypoint read that state for the map and the status line. The progress holds only an
 * index and a start point, so ReadNextWaypoint checks Next against the plan it is given.
 */
#include "viewer/core/plan/plan_progress.h"

#include <algorithm>
#include <cmath>

#include "viewer/core/geometry/great_circle.h"
#include "viewer/core/plan/plan_legs.h"

namespace quorvel::viewer::plan {
namespace {

// Below this ground speed no times are given, which also keeps a stationary aircraft from dividing
// by zero.
constexpr double kSlowestKnots = 1;

// The angle between two bearings, 0 to 180 degrees.
double BearingGap(double a, double b) {
    // fmod keeps the difference under 360 before folding: bearings 350 and 10 give 340, folded to
    // 20.
    const double gap = std::fmod(std::fabs(a - b), 360.0);
    return gap > 180 ? 360 - gap : gap;
}

// After DirectTo, legStart is the aircraft's position when "Direct to" was chosen, so the abeam
// test measures from there.
bool Passed(GeoPoint legStart, GeoPoint next, GeoPoint aircraft) {
    if (GreatCircleNm(aircraft, next) <= kPassedWithinNm) {
        return true;
    }
    return BearingGap(InitialBearingDegrees(next, aircraft),
                      InitialBearingDegrees(next, legStart)) > 90;
}

std::optional<double> Minutes(double distanceNm, double knots) {
    // Written as a negated >= so that a NaN speed also gives nothing.
    if (!(knots >= kSlowestKnots)) {
        return std::nullopt;
    }
    return distanceNm / knots * 60;
}

}  // namespace

PlanProgress StartFlying(const FlightPlan& plan) {
    PlanProgress progress;
    if (plan.Waypoints.empty()) {
        progress.Arrived = true;
        return progress;
    }
    progress.LegStart = plan.Waypoints.front().Position;
    // With one waypoint, Next stays 0 and LegStart is that same waypoint.
    progress.Next = plan.Waypoints.size() > 1 ? 1 : 0;
    return progress;
}

PlanProgress DirectTo(const FlightPlan& plan, std::size_t index, GeoPoint aircraft) {
    if (plan.Waypoints.empty()) {
        return StartFlying(plan);
    }
    // The fields are Next, LegStart, Direct, Arrived in that order. An index past the end, such as
    // 9 on five waypoints, becomes 4.
    return PlanProgress{std::min(index, plan.Waypoints.size() - 1), aircraft, true, false};
}

bool AdvancePlan(PlanProgress& progress, const FlightPlan& plan, GeoPoint aircraft) {
    bool changed = false;
    // The loop lets one report pass several waypoints at once. On the last waypoint Arrived is set
    // and Next stays on it, which ends the loop.
    while (!progress.Arrived && progress.Next < plan.Waypoints.size() &&
           Passed(progress.LegStart, plan.Waypoints[progress.Next].Position, aircraft)) {
        progress.LegStart = plan.Waypoints[progress.Next].Position;
        progress.Direct = false;
        progress.Arrived = progress.Next + 1 == plan.Waypoints.size();
        progress.Next += progress.Arrived ? 0 : 1;
        changed = true;
    }
    return changed;
}

std::optional<std::size_t> ActiveLeg(const PlanProgress& progress) {
    // A Next of 0 has no leg before it, as in a plan of one waypoint.
    if (progress.Direct || progress.Arrived || progress.Next == 0) {
        return std::nullopt;
    }
    return progress.Next - 1;
}

std::optional<NextWaypointReadout> ReadNextWaypoint(const PlanProgress& progress,
                                                    const FlightPlan& plan, GeoPoint aircraft,
                                                    double groundSpeedKnots) {
    if (progress.Arrived || progress.Next >= plan.Waypoints.size()) {
        return std::nullopt;
    }
    const Waypoint& next = plan.Waypoints[progress.Next];
    NextWaypointReadout readout;
    readout.Index = progress.Next;
    readout.Id = next.Id;
    readout.DistanceNm = GreatCircleNm(aircraft, next.Position);
    readout.BearingDegrees = InitialBearingDegrees(aircraft, next.Position);
    // The remaining distance is the way to the next waypoint plus the route from it on. At 12 NM
    // from waypoint 2, with legs 2–3 of 30 NM and 3–4 of 40 NM, that is 82 NM.
    readout.RemainingNm = readout.DistanceNm + RouteNmFrom(plan, progress.Next);
    readout.MinutesToNext = Minutes(readout.DistanceNm, groundSpeedKnots);
    readout.MinutesToDestination = Minutes(readout.RemainingNm, groundSpeedKnots);
    return readout;
}

}  // namespace quorvel::viewer::plan
