/*
 * Makes a plan's first and last airport waypoints its departure and destination. Names the old
 * endpoints carried are kept for waypoints that have none. WaypointTypeOf maps a type letter to
 * its enum.
 */
#include "viewer/core/plan/flight_plan.h"

#include <algorithm>

namespace quorvel::viewer::plan {
namespace {

bool IsAirport(const Waypoint& waypoint) {
    return waypoint.Type == WaypointType::Airport;
}

Endpoint EndpointOf(const Waypoint& waypoint) {
    return Endpoint{waypoint.Id, waypoint.Position, waypoint.AltitudeFeet};
}

// A waypoint's own name; else the name the plan gave its airfield before,
// as files hold names only for the endpoints; else its identifier.
std::string NameOf(const Waypoint& waypoint, const FlightPlan& before) {
    if (!waypoint.Name.empty()) {
        return waypoint.Name;
    }
    // Matched by identifier, so an old name survives only while that same airfield stays an
    // endpoint.
    if (before.Departure && before.Departure->Id == waypoint.Id && !before.DepartureName.empty()) {
        return before.DepartureName;
    }
    if (before.Destination && before.Destination->Id == waypoint.Id &&
        !before.DestinationName.empty()) {
        return before.DestinationName;
    }
    return waypoint.Id;
}

}  // namespace

std::optional<WaypointType> WaypointTypeOf(char letter) {
    // The letter is compared with each type's underlying char; a letter that matches none gives
    // nothing.
    for (const WaypointType type : {WaypointType::Airport, WaypointType::Vor, WaypointType::Ndb,
                                    WaypointType::Intersection, WaypointType::User}) {
        if (static_cast<char>(type) == letter) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FirstAirport(const FlightPlan& plan) {
    const auto found = std::ranges::find_if(plan.Waypoints, IsAirport);
    if (found == plan.Waypoints.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - plan.Waypoints.begin());
}

std::optional<std::size_t> LastAirport(const FlightPlan& plan) {
    const auto found =
        std::ranges::find_if(plan.Waypoints.rbegin(), plan.Waypoints.rend(), IsAirport);
    if (found == plan.Waypoints.rend()) {
        return std::nullopt;
    }
    // Turns the reverse iterator into a forward index. With 5 waypoints and the last airport at 3,
    // rend - found is 4, and 4 - 1 gives 3.
    return static_cast<std::size_t>(plan.Waypoints.rend() - found - 1);
}

void FillEndpoints(FlightPlan& plan) {
    const auto first = FirstAirport(plan);
    const auto last = LastAirport(plan);
    // The old endpoints are copied before being reset, because NameOf reads them after the new
    // endpoints are set.
    FlightPlan before;
    before.Departure = plan.Departure;
    before.Destination = plan.Destination;
    before.DepartureName = plan.DepartureName;
    before.DestinationName = plan.DestinationName;
    plan.Departure.reset();
    plan.Destination.reset();
    plan.DepartureName.clear();
    plan.DestinationName.clear();
    // With no airport, both endpoints and both names stay empty; a single airport becomes both
    // departure and destination.
    if (first && last) {
        plan.Departure = EndpointOf(plan.Waypoints[*first]);
        plan.Destination = EndpointOf(plan.Waypoints[*last]);
        plan.DepartureName = NameOf(plan.Waypoints[*first], before);
        plan.DestinationName = NameOf(plan.Waypoints[*last], before);
    }
}

}  // namespace quorvel::viewer::plan
