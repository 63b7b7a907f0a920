#pragma once
// A flight as the logbook lists it, made from its span of a track.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/record/airfields.h"
#include "viewer/core/record/flight_detector.h"
#include "viewer/core/record/track_entry.h"

namespace quorvel::viewer::record {

// A takeoff or landing: where, and the airfield there if one lies within
// kAirfieldReachMetres (an empty Name: none).
struct FlightEnd {
    GeoPoint Position;
    std::string Name;
    std::string Identifier;
};

struct LoggedFlight {
    std::string Id;    // its track file's name without the extension
    std::string Name;  // the user's name for it; empty until renamed
    std::int64_t TakeoffUtcMilliseconds = 0;
    std::int64_t EndUtcMilliseconds = 0;  // the landing, or the last fix
    FlightEnding Ending = FlightEnding::Landed;
    FlightEnd From;
    FlightEnd To;
    double DistanceMetres = 0;  // along the fixes flown
    std::optional<double> HighestMetres;

    std::int64_t AirborneMilliseconds() const {
        return EndUtcMilliseconds - TakeoffUtcMilliseconds;
    }
};

FlightEnd EndAt(const std::vector<Airfield>& airfields, GeoPoint at);

// The flight of span in entries (span's indices must be fixes), with its
// ends named from airfields.
LoggedFlight SummariseFlight(const std::vector<TrackEntry>& entries, const FlightSpan& span,
                             const std::vector<Airfield>& airfields);

// The end as the logbook shows it: "Name (IDENT)", "Name", or the place in
// degrees ("50.0333° N 8.5706° E"; German: decimal comma, "O" for east).
std::string EndText(const FlightEnd& end, bool german);

}  // namespace quorvel::viewer::record
