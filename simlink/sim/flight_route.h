#pragma once
// The stand-in's aircraft: a round trip Hamburg - Frankfurt - Munich -
// Hamburg, flown again and again at a steady ground speed, each leg climbing
// out to its cruising altitude and descending to the next field.

#include <cstdint>

namespace quorvel::simlink::sim {

struct GeoPosition {
    double latitude;
    double longitude;
};

struct AircraftState {
    GeoPosition position;
    double headingDegrees;  // true, the direction of the leg flown
    double altitudeMetres;
};

// Cruise at 10,000 ft, reached and left on a 5 % slope.
inline constexpr double kCruiseMetres = 3048.0;
inline constexpr double kClimbSlope = 0.05;

AircraftState AircraftOnRoute(double secondsFlown, double metresPerSecond);

// The simulator's units.
std::int64_t LatitudeValue(double degrees);
std::int64_t LongitudeValue(double degrees);
std::uint32_t HeadingValue(double degrees);
std::int64_t AltitudeValue(double metres);
std::uint32_t GroundSpeedValue(double metresPerSecond);

}  // namespace quorvel::simlink::sim
