// Where the stand-in's aircraft is at a given time, and the simulator's units.

#include "simlink/sim/flight_route.h"

#include <algorithm>
#include <cmath>

namespace quorvel::simlink::sim {

namespace {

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

double RouteMetres(const std::vector<GeoPosition>& points) {
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += LegBetween(points[i - 1], points[i]).Metres();
    }
    return total;
}

double AltitudeOnLeg(double along, double legMetres) {
    return std::min({kCruiseMetres, along * kClimbSlope, (legMetres - along) * kClimbSlope});
}

}  // namespace

FlightRoute RoundTrip() {
    return FlightRoute{{
                           {53.6304, 9.9882},   // Hamburg
                           {50.0333, 8.5706},   // Frankfurt
                           {48.3538, 11.7861},  // Munich
                           {53.6304, 9.9882},   // Hamburg again
                       },
                       true};
}

AircraftState AircraftOnRoute(const FlightRoute& route, double secondsFlown,
                              double metresPerSecond) {
    const std::vector<GeoPosition>& points = route.points;
    const double total = RouteMetres(points);
    const double flown = secondsFlown * metresPerSecond;
    if (total <= 0 || (!route.repeat && flown >= total)) {
        const Leg last =
            points.size() > 1 ? LegBetween(points[points.size() - 2], points.back()) : Leg{0, 0};
        return AircraftState{points.back(), last.HeadingDegrees(), 0, 0};
    }
    double along = std::fmod(flown, total);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const GeoPosition& from = points[i - 1];
        const GeoPosition& to = points[i];
        const Leg leg = LegBetween(from, to);
        if (along <= leg.Metres() || i + 1 == points.size()) {
            const double part = leg.Metres() > 0 ? std::min(along / leg.Metres(), 1.0) : 1.0;
            const GeoPosition at{from.latitude + part * (to.latitude - from.latitude),
                                 from.longitude + part * (to.longitude - from.longitude)};
            return AircraftState{at, leg.HeadingDegrees(), AltitudeOnLeg(along, leg.Metres()),
                                 metresPerSecond};
        }
        along -= leg.Metres();
    }
    return AircraftState{points.front(), 0, 0, 0};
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
