// Reading the aircraft in one exchange and keeping only sane values.

#include "simlink/core/aircraft.h"

#include <cmath>

#include "simlink/core/records.h"

namespace quorvel::simlink {

namespace {

// Several of the simulator's units are scaled by 2^32, which this constant holds as a double.
constexpr double kTwoTo32 = 65536.0 * 65536.0;

std::optional<AircraftPosition> SanePosition(std::int64_t latitude, std::int64_t longitude) {
    const AircraftPosition position{LatitudeDegrees(latitude), LongitudeDegrees(longitude)};
    // The zero test uses the raw integers, so only the exact point 0, 0 is rejected; longitude is
    // not range-checked.
    if (std::abs(position.Latitude) > 90.0 || (latitude == 0 && longitude == 0)) {
        return std::nullopt;
    }
    return position;
}

std::optional<double> Within(double value, double lowest, double highest) {
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

template <class Value>
bool Queue(LinkState& link, std::uint32_t offset, Value& target, LinkOutcome& outcome) {
    // The field's type sets the read length: 8 bytes for latitude, 4 for heading and 2 for
    // onGround.
    outcome = TryQueueRead(link, offset, sizeof target, &target);
    return outcome.ok();
}

// Raw 0 gives false and 1 gives true; 2 or more is not an answer.
std::optional<bool> SaneOnGround(std::uint16_t value) {
    if (value > 1) {
        return std::nullopt;
    }
    return value == 1;
}

// The six reads, or none: the targets live only for this call, so a read
// left behind by a queueing that failed half-way must not travel later.
LinkOutcome QueueAll(LinkState& link, AircraftValues& values) {
    // The cursor and target count are saved so a failure rolls back to exactly the requests queued
    // before this call, leaving earlier reads in place.
    std::byte* const cursor = link.cursor;
    const std::size_t targets = link.readTargetCount;
    LinkOutcome outcome;
    // Each && stops at the first failed Queue, so outcome holds that failure.
    if (Queue(link, kLatitudeOffset, values.latitude, outcome) &&
        Queue(link, kLongitudeOffset, values.longitude, outcome) &&
        Queue(link, kHeadingOffset, values.heading, outcome) &&
        Queue(link, kAltitudeOffset, values.altitude, outcome) &&
        Queue(link, kGroundSpeedOffset, values.groundSpeed, outcome) &&
        Queue(link, kOnGroundOffset, values.onGround, outcome)) {
        return outcome;
    }
    link.cursor = cursor;
    link.readTargetCount = targets;
    return outcome;
}

}  // namespace

double HeadingDegrees(std::uint32_t value) {
    // For example, 2^30 gives 2^30 * 360 / 2^32 = 90 degrees; the largest value stays just under
    // 360.
    return static_cast<double>(value) * 360.0 / kTwoTo32;
}

double AltitudeMetres(std::int64_t value) {
    // The value is signed, so positions below sea level come out negative; 1000 m arrives as 1000
    // * 2^32.
    return static_cast<double>(value) / kTwoTo32;
}

double GroundSpeedMetresPerSecond(std::uint32_t value) {
    // For example, 655360 / 65536 = 10 m/s.
    return static_cast<double>(value) / 65536.0;
}

AircraftReading SaneReading(const AircraftValues& values) {
    AircraftReading reading;
    reading.Position = SanePosition(values.latitude, values.longitude);
    // Heading is kept unconditionally because every 32-bit value maps into 0..360.
    reading.HeadingDegrees = HeadingDegrees(values.heading);
    reading.AltitudeMetres =
        Within(AltitudeMetres(values.altitude), kLowestAltitudeMetres, kHighestAltitudeMetres);
    reading.GroundSpeedMetresPerSecond =
        Within(GroundSpeedMetresPerSecond(values.groundSpeed), 0.0, kFastestMetresPerSecond);
    reading.OnGround = SaneOnGround(values.onGround);
    return reading;
}

LinkOutcome ReadAircraft(LinkState& link, AircraftReading& reading, PositionTexts& texts) {
    // Clearing first means every failure return leaves reading empty, while texts stay untouched.
    reading = AircraftReading{};
    AircraftValues values;
    if (LinkOutcome queued = QueueAll(link, values); !queued) {
        return queued;
    }
    // values holds the simulator's answers only after this exchange succeeds.
    if (LinkOutcome exchanged = TryExchangeRequests(link); !exchanged) {
        return exchanged;
    }
    reading = SaneReading(values);
    // Texts change only for a sane position, so otherwise they keep the last good one.
    if (reading.Position) {
        const char separator = RunningDecimalSeparator();
        texts.LatitudeText = GeneralNumberText(reading.Position->Latitude, separator);
        texts.LongitudeText = GeneralNumberText(reading.Position->Longitude, separator);
    }
    return {};
}

}  // namespace quorvel::simlink
