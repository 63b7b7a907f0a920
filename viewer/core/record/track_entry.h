#pragma once
// One entry of a flight's record: a fix of the aircraft as the link read it,
// or a mark that the link went down. Times are UTC milliseconds since 1970.

#include <cstdint>
#include <optional>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer::record {

enum class EntryKind : std::uint8_t {
    Fix = 1,
    LinkLost = 2,         // no fix for a while; the simulator may be back
    SimulatorClosed = 3,  // the simulator is gone: a flight in the air ends
};

struct TrackEntry {
    EntryKind Kind = EntryKind::Fix;
    std::int64_t UtcMilliseconds = 0;
    // A fix's values; a mark has only its time.
    GeoPoint Position;
    std::optional<double> AltitudeMetres;  // above mean sea level
    std::optional<double> GroundSpeedMetresPerSecond;
    std::optional<double> HeadingDegrees;  // true
    std::optional<bool> OnGround;

    bool IsFix() const { return Kind == EntryKind::Fix; }
};

}  // namespace quorvel::viewer::record
