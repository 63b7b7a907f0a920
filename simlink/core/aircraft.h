#pragma once
// The aircraft as the viewer shows and records it: position, true heading,
// altitude, ground speed and whether it is on the ground, read together in
// one exchange per tick. A value reaches the
// caller only when the exchange succeeded and the value is sane, that is,
// one an aircraft in the simulator can have:
//
// - position: latitude within -90..90 degrees (longitude always is within
//   -180..180 by its unit); the exact point 0, 0 is what a simulator without
//   a flight answers, not a position;
// - heading: always (every value of its unit is an angle of 0..360);
// - altitude: from kLowestAltitudeMetres to kHighestAltitudeMetres;
// - ground speed: up to kFastestMetresPerSecond;
// - on the ground: the flag's two values, 1 and 0; any other is not an answer.

#include <cstdint>
#include <optional>

#include "simlink/core/link.h"
#include "simlink/core/position.h"

namespace quorvel::simlink {

// Below the lowest shore on Earth (the Dead Sea's, -430 m) and above the
// edge of space (100 km): wide for any aircraft, and yet far narrower than
// what a broken answer gives (the unit reaches two million kilometres).
inline constexpr double kLowestAltitudeMetres = -1000.0;
inline constexpr double kHighestAltitudeMetres = 100000.0;
// Mach 4.4 at sea level: above every aircraft the simulator flies.
inline constexpr double kFastestMetresPerSecond = 1500.0;

// The simulator's values as they came, in its units.
struct AircraftValues {
    std::int64_t latitude = 0;
    std::int64_t longitude = 0;
    std::uint32_t heading = 0;      // degrees x 2^32 / 360, true
    std::int64_t altitude = 0;      // metres x 2^32
    std::uint32_t groundSpeed = 0;  // metres per second x 65536
    std::uint16_t onGround = 0;     // 1 on the ground, 0 in the air
};

struct AircraftPosition {
    double Latitude = 0;   // degrees, north positive
    double Longitude = 0;  // degrees, east positive
};

// The sane values of one reading; nothing where a value is missing or not
// sane.
struct AircraftReading {
    std::optional<AircraftPosition> Position;
    std::optional<double> HeadingDegrees;  // true heading, 0 <= h < 360
    std::optional<double> AltitudeMetres;  // above mean sea level
    std::optional<double> GroundSpeedMetresPerSecond;
    std::optional<bool> OnGround;
};

double HeadingDegrees(std::uint32_t value);
double AltitudeMetres(std::int64_t value);
double GroundSpeedMetresPerSecond(std::uint32_t value);

// The values converted, each kept only when sane.
AircraftReading SaneReading(const AircraftValues& values);

// One exchange of the six reads. On success, reading holds the sane values
// and texts the position (as ReadLatitude and ReadLongitude write it) when
// there is one; otherwise reading is empty and texts keep the last position.
// The outcome is the exchange's (or the first failed queueing's).
LinkOutcome ReadAircraft(LinkState& link, AircraftReading& reading, PositionTexts& texts);

}  // namespace quorvel::simlink
