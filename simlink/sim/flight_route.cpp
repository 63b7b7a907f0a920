// Where the stand-in's aircraft is at a given time.

#include "simlink/sim/flight_route.h"

#include <array>
#include <cmath>

namespace quorvel::simlink::sim {

namespace {

constexpr std::array<GeoPosition, 4> kRoute = {{
    {53.6304, 9.9882},   // Hamburg
    {50.0333, 8.5706},   // Frankfurt
    {48.3538, 11.7861},  // Munich
    {53.6304, 9.9882},   // Hamburg again
}};

constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegree = 111195.0;

// Short legs over Germany: a flat approximation is accurate enough.
double LegMetres(const GeoPosition& from, const GeoPosition& to) {
    const double meanLatitude = (from.latitude + to.latitude) / 2 * kPi / 180;
    const double north = (to.latitude - from.latitude) * kMetresPerDegree;
    const double east = (to.longitude - from.longitude) * kMetresPerDegree * std::cos(meanLatitude);
    return std::hypot(north, east);
}

double RouteMetres() {
    double total = 0;
    for (std::size_t i = 1; i < kRoute.size(); ++i) {
        total += LegMetres(kRoute[i - 1], kRoute[i]);
    }
    return total;
}

}  // namespace

GeoPosition PositionOnRoute(double secondsFlown, double metresPerSecond) {
    double along = std::fmod(secondsFlown * metresPerSecond, RouteMetres());
    for (std::size_t i = 1; i < kRoute.size(); ++i) {
        const double leg = LegMetres(kRoute[i - 1], kRoute[i]);
        if (along <= leg) {
            const double part = along / leg;
            return GeoPosition{
                kRoute[i - 1].latitude + part * (kRoute[i].latitude - kRoute[i - 1].latitude),
                kRoute[i - 1].longitude + part * (kRoute[i].longitude - kRoute[i - 1].longitude)};
        }
        along -= leg;
    }
    return kRoute.back();
}

std::int64_t LatitudeValue(double degrees) {
    return std::llround(degrees * 10001750.0 * 65536.0 * 65536.0 / 90.0);
}

// Longitudes of a half turn and more wrap to the west, as the unit does.
std::int64_t LongitudeValue(double degrees) {
    const double turns = std::remainder(degrees / 360.0, 1.0);  // -0.5 .. 0.5
    const double value = turns * 65536.0 * 65536.0 * 65536.0 * 65536.0;
    return value >= 9.2233720368547758e18 ? INT64_MAX : std::llround(value);
}

}  // namespace quorvel::simlink::sim
