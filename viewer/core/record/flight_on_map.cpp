/*
 * Builds what the map draws for a flight. AddEntries turns track entries into a Trail, broken at
 * each mark. FlightOnMap reads a logged flight's track file and cuts out the entries from just
 * before its takeoff time to its end time. FlightMiddle gives the centre of the box round that
 * line and the flight's two ends, in plain degrees, not wrapped across the antimeridian.
 */
#include "viewer/core/record/flight_on_map.h"

#include <algorithm>

#include "viewer/core/record/recorder.h"
#include "viewer/core/record/track_file.h"

namespace quorvel::viewer::record {

void AddEntries(const std::vector<TrackEntry>& entries, Trail& trail) {
    for (const TrackEntry& entry : entries) {
        if (entry.IsFix()) {
            trail.Add(entry.Position);
        } else {
            trail.Break();
        }
    }
}

std::optional<ShownFlight> FlightOnMap(const std::string& folder, const LoggedFlight& flight) {
    auto track = ReadTrack(TrackFile(folder, flight.Id));
    if (!track) {
        return std::nullopt;
    }
    ShownFlight shown{flight.Id, Trail(), flight.From.Position, flight.To.Position};
    const std::vector<TrackEntry>& entries = track.value().Entries;
    // Entries are searched in file order for the first one at or after the takeoff time.
    auto from = std::find_if(entries.begin(), entries.end(), [&](const TrackEntry& entry) {
        return entry.UtcMilliseconds >= flight.TakeoffUtcMilliseconds;
    });
    if (from != entries.begin()) {
        --from;  // the last fix on the ground, where the line leaves it
    }
    // to is the first entry after the end time, so entries at exactly the end time are drawn.
    const auto to = std::find_if(from, entries.end(), [&](const TrackEntry& entry) {
        return entry.UtcMilliseconds > flight.EndUtcMilliseconds;
    });
    // The range is copied into a temporary vector for AddEntries.
    AddEntries({from, to}, shown.Track);
    return shown;
}

GeoPoint FlightMiddle(const ShownFlight& flight) {
    double south = std::min(flight.From.Latitude, flight.To.Latitude);
    double north = std::max(flight.From.Latitude, flight.To.Latitude);
    double west = std::min(flight.From.Longitude, flight.To.Longitude);
    double east = std::max(flight.From.Longitude, flight.To.Longitude);
    for (const TrailPoint& point : flight.Track.Line()) {
        south = std::min(south, point.Position.Latitude);
        north = std::max(north, point.Position.Latitude);
        west = std::min(west, point.Position.Longitude);
        east = std::max(east, point.Position.Longitude);
    }
    return GeoPoint{(south + north) / 2, (west + east) / 2};
}

}  // namespace quorvel::viewer::record
