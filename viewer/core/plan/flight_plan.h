#pragma once
// A flight plan as the viewer holds it: text is UTF-8, positions are
// degrees, heights feet. What a file held beyond these fields stays in
// SourceText, so that a plan saved again changes only what was edited.

#include <optional>
#include <string>
#include <vector>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer::plan {

// The same place exactly: what a plan read again must give back.
inline bool operator==(GeoPoint a, GeoPoint b) {
    return a.Latitude == b.Latitude && a.Longitude == b.Longitude;
}

// The simulator's letters for the kinds of waypoint.
enum class WaypointType : char {
    Airport = 'A',
    Vor = 'V',
    Ndb = 'N',
    Intersection = 'I',
    User = 'U',
};

// The kind for a letter of a plan file; nothing for any other letter.
std::optional<WaypointType> WaypointTypeOf(char letter);

struct Waypoint {
    std::string Id;
    WaypointType Type = WaypointType::User;
    GeoPoint Position;
    double AltitudeFeet = 0;
    std::string Airway;  // the route's airway into it, empty off airways
    std::string Name;    // an airfield's name for the plan's fields; files hold none

    friend bool operator==(const Waypoint&, const Waypoint&) = default;
};

// departure_id and destination_id: an airfield and where it lies.
struct Endpoint {
    std::string Id;
    GeoPoint Position;
    double AltitudeFeet = 0;

    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

struct FlightPlan {
    std::string Title;
    std::string Description;
    std::string Type = "VFR";     // VFR or IFR
    std::string RouteType = "0";  // kept as the file has it; 0 for a new plan
    int CruisingAltitudeFeet = 0;
    std::optional<Endpoint> Departure;
    std::optional<Endpoint> Destination;
    std::string DepartureName;
    std::string DestinationName;
    std::vector<Waypoint> Waypoints;
    // The bytes of the .PLN file the plan was read from; empty for a new
    // plan or one read from the XML form.
    std::string SourceText;

    friend bool operator==(const FlightPlan&, const FlightPlan&) = default;
};

// The first and the last airport among the waypoints; nothing without one
// (the last is the first when there is one airport only).
std::optional<std::size_t> FirstAirport(const FlightPlan& plan);
std::optional<std::size_t> LastAirport(const FlightPlan& plan);

// The departure and destination fields made again from the first and last
// airport: their identifiers, positions and names (an airport without a name
// keeps the one the plan had for its identifier, else gives its identifier);
// all empty without an airport.
void FillEndpoints(FlightPlan& plan);

}  // namespace quorvel::viewer::plan
