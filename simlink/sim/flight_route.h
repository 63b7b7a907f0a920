#pragma once
// The stand-in's aircraft: a round trip Hamburg - Frankfurt - Munich -
// Hamburg, flown again and again at a steady ground speed, or a flight
// plan's waypoints flown once, in order, to stand still at the last; each
// leg climbing out to its cruising altitude and descending to the next point.

#include <cstdint>
#include <vector>

namespace quorvel::simlink::sim {

struct GeoPosition {
    double latitude;
    double longitude;
};

struct AircraftState {
    GeoPosition position;
    double headingDegrees;  // true, the direction of the leg flown
    double altitudeMetres;
    double metresPerSecond;  // over the ground: 0 held still or arrived
};

struct FlightRoute {
    std::vector<GeoPosition> points;  // at least one
    bool repeat = true;               // flown again from the start, else once
};

// Hamburg - Frankfurt - Munich - Hamburg, again and again.
FlightRoute RoundTrip();

// Cruise at 10,000 ft, reached and left on a 5 % slope.
inline constexpr double kCruiseMetres = 3048.0;
inline constexpr double kClimbSlope = 0.05;

AircraftState AircraftOnRoute(const FlightRoute& route, double secondsFlown,
                              double metresPerSecond);

// The simulator's units.
std::int64_t LatitudeValue(double degrees);
std::int64_t LongitudeValue(double degrees);
std::uint32_t HeadingValue(double degrees);
std::int64_t AltitudeValue(double metres);
std::uint32_t GroundSpeedValue(double metresPerSecond);

}  // namespace quorvel::simlink::sim
