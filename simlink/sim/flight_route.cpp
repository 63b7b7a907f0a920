// Where the stand-in's aircraft is at a given time, and the simulator's units.

#include "simlink/sim/flight_route.h"

#include <algorithm>
#include <cmath>
#include <span>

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

// The points of one flight, from takeoff to landing.
using Flight = std::span<const GeoPosition>;

std::vector<Flight> FlightsOf(const FlightRoute& route) {
    const std::span<const GeoPosition> points(route.points);
    if (!route.landsAtEveryPoint) {
        return {points};
    }
    std::vector<Flight> flights;
    for (std::size_t i = 1; i < points.size(); ++i) {
        flights.push_back(points.subspan(i - 1, 2));
    }
    return flights;
}

double FlightMetres(Flight flight) {
    double total = 0;
    for (std::size_t i = 1; i < flight.size(); ++i) {
        total += LegBetween(flight[i - 1], flight[i]).Metres();
    }
    return total;
}

// The time one flight takes: its way and the stand at its end.
double FlightSeconds(Flight flight, double metresPerSecond) {
    return (FlightMetres(flight) + kStandMetres) / metresPerSecond;
}

// On the ground for a roll at each end of the flight, the climb and the
// descent between them.
double AltitudeOnFlight(double along, double flightMetres) {
    const double airborne = std::min(along, flightMetres - along) - kRollMetres;
    return std::clamp(airborne * kClimbSlope, 0.0, kCruiseMetres);
}

AircraftState OnFlight(Flight flight, double seconds, double metresPerSecond) {
    const double total = FlightMetres(flight);
    const double flown = std::min(seconds * metresPerSecond, total);
    double along = flown;
    for (std::size_t i = 1; i < flight.size(); ++i) {
        const Leg leg = LegBetween(flight[i - 1], flight[i]);
        if (along <= leg.Metres() || i + 1 == flight.size()) {
            const double part = leg.Metres() > 0 ? std::min(along / leg.Metres(), 1.0) : 1.0;
            const GeoPosition& from = flight[i - 1];
            const GeoPosition& to = flight[i];
            const GeoPosition at{from.latitude + part * (to.latitude - from.latitude),
                                 from.longitude + part * (to.longitude - from.longitude)};
            const double altitude = AltitudeOnFlight(flown, total);
            const bool standing = flown >= total;
            return AircraftState{at, leg.HeadingDegrees(), altitude,
                                 standing ? 0.0 : metresPerSecond, altitude <= 0.0};
        }
        along -= leg.Metres();
    }
    return AircraftState{flight.front(), 0, 0, 0, true};
}

AircraftState StandingAt(const GeoPosition& at) {
    return AircraftState{at, 0, 0, 0, true};
}

}  // namespace

FlightRoute RoundTrip() {
    return FlightRoute{{
        {53.6304, 9.9882},   // Hamburg
        {50.0333, 8.5706},   // Frankfurt
        {48.3538, 11.7861},  // Munich
        {53.6304, 9.9882},   // Hamburg again
    }};
}

AircraftState AircraftOnRoute(const FlightRoute& route, double secondsFlown,
                              double metresPerSecond) {
    const std::vector<Flight> flights = FlightsOf(route);
    if (route.points.size() < 2 || !(metresPerSecond > 0)) {
        return StandingAt(route.points.front());
    }
    double total = 0;
    for (const Flight flight : flights) {
        total += FlightSeconds(flight, metresPerSecond);
    }
    if (!route.repeat && secondsFlown >= total) {
        return OnFlight(flights.back(), total, metresPerSecond);
    }
    double seconds = std::fmod(secondsFlown, total);
    for (const Flight flight : flights) {
        const double flightSeconds = FlightSeconds(flight, metresPerSecond);
        if (seconds < flightSeconds) {
            return OnFlight(flight, seconds, metresPerSecond);
        }
        seconds -= flightSeconds;
    }
    return OnFlight(flights.back(), seconds, metresPerSecond);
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
