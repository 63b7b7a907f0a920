// Where the stand-in's aircraft is at a given time, and the simulator's units.

#include "simlink/sim/flight_route.h"

#include <algorithm>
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
constexpr double kTwoTo32 = 65536.0 * 65536.0;

// Short legs over Germany: a flat approximation is accurate enough, and the
// aircraft flies straight lines in it.
struct Leg {
    double north;  // metres
    double east;
    double Metres() const { return std::hypot(north, east); }
    double HeadingDegrees() const {
        const double degrees = std::atan2(east, north) * 180 / kPi;
        return degrees < 0 ? degrees + 360 : degrees;
    }
};

Leg LegBetween(const GeoPosition& from, const GeoPosition& to) {
    const double meanLatitude = (from.latitude + to.latitude) / 2 * kPi / 180;
    return Leg{(to.latitude - from.latitude) * kMetresPerDegree,
               (to.longitude - from.longitude) * kMetresPerDegree * std::cos(meanLatitude)};
}

// The time one leg takes: its flight and the stand at its end.
double LegSeconds(const Leg& leg, double metresPerSecond) {
    return (leg.Metres() + kStandMetres) / metresPerSecond;
}

double RouteSeconds(double metresPerSecond) {
    double total = 0;
    for (std::size_t i = 1; i < kRoute.size(); ++i) {
        total += LegSeconds(LegBetween(kRoute[i - 1], kRoute[i]), metresPerSecond);
    }
    return total;
}

// On the ground for a roll at each end of the leg, the climb and the
// descent between them.
double AltitudeOnLeg(double along, double legMetres) {
    const double airborne = std::min(along, legMetres - along) - kRollMetres;
    return std::clamp(airborne * kClimbSlope, 0.0, kCruiseMetres);
}

AircraftState OnLeg(const GeoPosition& from, const GeoPosition& to, double seconds,
                    double metresPerSecond) {
    const Leg leg = LegBetween(from, to);
    const double along = std::min(seconds * metresPerSecond, leg.Metres());
    const double part = along / leg.Metres();
    const GeoPosition at{from.latitude + part * (to.latitude - from.latitude),
                         from.longitude + part * (to.longitude - from.longitude)};
    const bool standing = along >= leg.Metres();
    const double altitude = AltitudeOnLeg(along, leg.Metres());
    return AircraftState{at, leg.HeadingDegrees(), altitude, standing ? 0.0 : metresPerSecond,
                         altitude <= 0.0};
}

}  // namespace

AircraftState AircraftOnRoute(double secondsFlown, double metresPerSecond) {
    if (!(metresPerSecond > 0)) {
        return AircraftState{kRoute.front(), LegBetween(kRoute[0], kRoute[1]).HeadingDegrees(), 0,
                             0, true};
    }
    double seconds = std::fmod(secondsFlown, RouteSeconds(metresPerSecond));
    for (std::size_t i = 1; i + 1 < kRoute.size(); ++i) {
        const double legSeconds = LegSeconds(LegBetween(kRoute[i - 1], kRoute[i]), metresPerSecond);
        if (seconds < legSeconds) {
            return OnLeg(kRoute[i - 1], kRoute[i], seconds, metresPerSecond);
        }
        seconds -= legSeconds;
    }
    return OnLeg(kRoute[kRoute.size() - 2], kRoute.back(), seconds, metresPerSecond);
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

// A whole turn is 2^32: the value wraps as the angle does.
std::uint32_t HeadingValue(double degrees) {
    const double turns = degrees / 360.0 - std::floor(degrees / 360.0);  // 0 .. 1
    return static_cast<std::uint32_t>(std::llround(turns * kTwoTo32) & 0xFFFFFFFFll);
}

std::int64_t AltitudeValue(double metres) {
    return std::llround(metres * kTwoTo32);
}

std::uint32_t GroundSpeedValue(double metresPerSecond) {
    return static_cast<std::uint32_t>(
        std::llround(std::clamp(metresPerSecond, 0.0, 65535.0) * 65536.0));
}

}  // namespace quorvel::simlink::sim
