#pragma once
// A flight's track in the formats other programs read: GPX 1.1 (a track of
// points with ele in metres and time in UTC; a flown plan as a route) and
// KML 2.2 (the track as a line with absolute altitudes, so that a globe
// viewer draws it in the air, and as a timed track). A mark of a lost link
// or closed simulator breaks the track into segments there; fixes without
// an altitude are left out of both, since neither format can draw them in
// the air.

#include <string>
#include <vector>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/record/track_entry.h"

namespace quorvel::viewer::record {

struct RoutePoint {
    std::string Name;
    GeoPoint Position;
};

// The fixes with an altitude, split where the link was down.
std::vector<std::vector<TrackEntry>> TrackSegments(const std::vector<TrackEntry>& entries);

// The GPX document (UTF-8): the track named name, and route as a route
// when it has points.
std::string GpxDocument(const std::vector<TrackEntry>& entries, const std::string& name,
                        const std::vector<RoutePoint>& route = {});

// The KML document (UTF-8).
std::string KmlDocument(const std::vector<TrackEntry>& entries, const std::string& name);

}  // namespace quorvel::viewer::record
