#pragma once
// The airfields of the object database, as the map's airfield layer reads
// them, and the one nearest to a place.

#include <optional>
#include <string>
#include <vector>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::record {

// How far from a takeoff or landing an airfield may lie to be its end.
inline constexpr double kAirfieldReachMetres = 3000.0;

struct Airfield {
    std::string Name;
    std::string Identifier;  // its Kennung; may be empty
    GeoPoint Position;
};

// Every airfield the airfield layer would draw (rows it can't place are left
// out); none without a database. Read once per run: the list is small.
std::vector<Airfield> ReadAirfields(ViewerState& state);

// Metres along the great circle.
double DistanceMetres(GeoPoint from, GeoPoint to);

// The airfield nearest to at within reach; nothing when none lies so near.
std::optional<Airfield> NearestAirfield(const std::vector<Airfield>& airfields, GeoPoint at,
                                        double reachMetres = kAirfieldReachMetres);

}  // namespace quorvel::viewer::record
