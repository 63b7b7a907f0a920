#pragma once
// The map's frame: latitude 55 at the top edge of the canvas, 47 at the bottom,
// longitude 6 at the left edge, 15 at the right, linear in degrees.

namespace quorvel::viewer {

struct ViewerState;

inline constexpr double kNorthEdge = 55;
inline constexpr double kSouthEdge = 47;
inline constexpr double kWestEdge = 6;
inline constexpr double kEastEdge = 15;

// Marker pictures are placed with their corner this far above and left of the
// exact position.
inline constexpr double kMarkerShift = 75;

// Sets state.MapTop and state.MapLeft (twips) from the canvas's current size.
void ProjectToMap(ViewerState& state, double latitude, double longitude);

// Sets state.PointerLatitude and state.PointerLongitude from a position on the
// canvas (twips), rounded to six decimals. A canvas of zero height leaves both
// unchanged; one of zero width leaves the longitude unchanged.
void PointerToGeo(ViewerState& state, double x, double y);

}  // namespace quorvel::viewer
