#pragma once
// The stand-in's aircraft: a round trip Hamburg - Frankfurt - Munich -
// Hamburg, flown again and again at a steady ground speed.

#include <cstdint>

namespace quorvel::simlink::sim {

struct GeoPosition {
    double latitude;
    double longitude;
};

GeoPosition PositionOnRoute(double secondsFlown, double metresPerSecond);

// The simulator's units for a position.
std::int64_t LatitudeValue(double degrees);
std::int64_t LongitudeValue(double degrees);

}  // namespace quorvel::simlink::sim
