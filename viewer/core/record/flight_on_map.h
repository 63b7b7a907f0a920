#pragma once
// A track's entries as the map draws them: the window's trail from the
// current track, and a flight chosen in the logbook shown beside it.

#include <optional>
#include <string>
#include <vector>

#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/record/logged_flight.h"
#include "viewer/core/record/track_entry.h"

namespace quorvel::viewer::record {

// Adds entries to trail after what it holds: each fix a point, each mark
// (the link lost, the simulator gone) a break, since what was flown then is
// not known.
void AddEntries(const std::vector<TrackEntry>& entries, Trail& trail);

// The flight read from its track in the record in folder, from the takeoff
// (the last fix before it on the ground, which the line leaves) to
// its end (a track also holds the taxi out, and may begin with the landing
// roll of the flight before), with its ends; nothing where the track can't
// be read (removed, or of another format).
std::optional<ShownFlight> FlightOnMap(const std::string& folder, const LoggedFlight& flight);

// The middle of the box around the flight's line and its ends, where the
// view is centred to show it.
GeoPoint FlightMiddle(const ShownFlight& flight);

}  // namespace quorvel::viewer::record
