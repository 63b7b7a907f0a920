#pragma once
// Flying a plan: which waypoint is next, and what the status line says about
// it. The window keeps one PlanProgress while the link is up and a plan is
// open, calls AdvancePlan with every position the simulator reports and
// shows NextWaypointReadout; "Direct to" starts a leg from the aircraft.
//
// The next waypoint is passed when the aircraft comes within 0.5 NM of it
// or passes abeam: crosses the great circle through it at right angles to
// the leg (the aircraft is then more than 90 degrees round from the leg's
// start, seen from the waypoint).

#include <cstddef>
#include <optional>
#include <string>

#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer::plan {

inline constexpr double kPassedWithinNm = 0.5;

struct PlanProgress {
    std::size_t Next = 0;  // index of the waypoint flown to
    GeoPoint LegStart;     // where the active leg begins
    bool Direct = false;   // the leg begins at the aircraft, by "Direct to"
    bool Arrived = false;  // the last waypoint is passed

    friend bool operator==(const PlanProgress&, const PlanProgress&) = default;
};

// At the first waypoint, flying to the second; a plan of one waypoint flies
// to it from there; a plan without waypoints has arrived.
PlanProgress StartFlying(const FlightPlan& plan);

// Flying from aircraft straight to the waypoint at index (clamped into the
// route).
PlanProgress DirectTo(const FlightPlan& plan, std::size_t index, GeoPoint aircraft);

// Moves on past every waypoint the aircraft at its position has passed;
// true when the next waypoint changed or the route has ended.
bool AdvancePlan(PlanProgress& progress, const FlightPlan& plan, GeoPoint aircraft);

// The leg to highlight: the index of the leg's first waypoint, as PlanLegs
// counts legs; nothing for a direct leg (drawn from LegStart) or after
// arrival.
std::optional<std::size_t> ActiveLeg(const PlanProgress& progress);

struct NextWaypointReadout {
    std::size_t Index = 0;
    std::string Id;
    double DistanceNm = 0;      // from the aircraft, great circle
    double BearingDegrees = 0;  // true, from the aircraft
    double RemainingNm = 0;     // to the last waypoint along the route
    // At groundSpeedKnots; nothing below 1 kt, where no time means anything.
    std::optional<double> MinutesToNext;
    std::optional<double> MinutesToDestination;
};

// Nothing after arrival or for a waypoint the plan no longer has.
std::optional<NextWaypointReadout> ReadNextWaypoint(const PlanProgress& progress,
                                                    const FlightPlan& plan, GeoPoint aircraft,
                                                    double groundSpeedKnots);

}  // namespace quorvel::viewer::plan
