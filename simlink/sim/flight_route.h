#pragma once
// The stand-in's aircraft: a round trip Hamburg - Frankfurt - Munich -
// Hamburg, flown again and again at a steady ground speed, each leg a whole
// flight; or a flight plan's waypoints flown once, in order, as one flight.
// A flight is a takeoff roll on the ground, a climb to the cruising
// altitude, the cruise, the descent, a landing roll, and then the aircraft
// stands at the field (no speed, on the ground): before the next flight, or
// for good at a plan's end.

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
    double groundSpeedMetresPerSecond;  // 0 while standing
    bool onGround;
};

struct FlightRoute {
    std::vector<GeoPosition> points;  // at least one
    bool repeat = true;               // flown again from the start, else once
    bool landsAtEveryPoint = true;    // each leg a flight, else the whole route one
};

// Hamburg - Frankfurt - Munich - Hamburg, again and again, landing at each.
FlightRoute RoundTrip();

// Cruise at 10,000 ft, reached and left on a 5 % slope.
inline constexpr double kCruiseMetres = 3048.0;
inline constexpr double kClimbSlope = 0.05;
// Each roll is this long, at the leg's speed. The stand at each field lasts
// as long as flying kStandMetres would, so that it scales with the speed as
// the whole route does: a minute at 230 m/s, and a stand-in sped up for a
// test stands only for a moment.
inline constexpr double kRollMetres = 1500.0;
inline constexpr double kStandMetres = 230.0 * 60.0;

AircraftState AircraftOnRoute(const FlightRoute& route, double secondsFlown,
                              double metresPerSecond);

// The simulator's units.
std::int64_t LatitudeValue(double degrees);
std::int64_t LongitudeValue(double degrees);
std::uint32_t HeadingValue(double degrees);
std::int64_t AltitudeValue(double metres);
std::uint32_t GroundSpeedValue(double metresPerSecond);

}  // namespace quorvel::simlink::sim
