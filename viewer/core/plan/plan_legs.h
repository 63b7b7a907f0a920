#pragma once
// The legs of a plan: from each waypoint to the next along the great
// circle, with the true course it leaves on and its length (great_circle.h).

#include <cstddef>
#include <vector>

#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer::plan {

struct Leg {
    std::size_t From = 0;   // index of its first waypoint; it ends at From + 1
    double TrueCourse = 0;  // degrees, 0 <= course < 360, at its start
    double DistanceNm = 0;
    double StartNm = 0;  // along the route, from the first waypoint
};

// One leg fewer than waypoints; none for fewer than two.
std::vector<Leg> PlanLegs(const FlightPlan& plan);

// The route's length in nautical miles from the waypoint at index to the
// last; 0 from the last waypoint on.
double RouteNmFrom(const FlightPlan& plan, std::size_t index);

// The route's whole length; 0 for fewer than two waypoints.
inline double RouteLengthNm(const FlightPlan& plan) {
    return RouteNmFrom(plan, 0);
}

}  // namespace quorvel::viewer::plan
