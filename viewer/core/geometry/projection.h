#pragma once
// The map's one projection. Its frame: latitude 55 at the top edge of the
// canvas, 47 at the bottom, longitude 6 at the left edge, 15 at the right,
// linear in degrees; the canvas's size (twips) is that of the zoom step's
// picture, read afresh at every call.

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct ViewerState;

inline constexpr double kNorthEdge = 55;
inline constexpr double kSouthEdge = 47;
inline constexpr double kWestEdge = 6;
inline constexpr double kEastEdge = 15;

// Marker pictures are placed with their corner this far above and left of the
// exact position; ProjectToMap is the one place that shifts.
inline constexpr double kMarkerShift = 75;

// The canvas's size, Picture2's.
TwipSize CanvasSize(const ViewerState& state);

// The exact place of a position on a canvas of size canvas: what a line, a
// ring or a centred icon is drawn on. Positions outside the frame give places
// outside the canvas; they are not clipped.
MapPoint GeoToCanvas(TwipSize canvas, GeoPoint position);

// The position at an exact place of a canvas of size canvas: the reverse of
// GeoToCanvas, unrounded.
GeoPoint CanvasToGeo(TwipSize canvas, MapPoint point);

// One nautical mile is one minute of latitude, 1852 metres.
inline constexpr double kKilometresPerNauticalMile = 1.852;

// The map's scale at a latitude: twips on the canvas for a nautical mile
// north-south and east-west. The frame is linear in degrees, so a mile
// east-west takes more of the map the further north it lies, where a degree
// of longitude is shorter.
struct MapScale {
    double DownPerNauticalMile = 0;
    double AcrossPerNauticalMile = 0;
};
MapScale ScaleAt(TwipSize canvas, double latitude);

// The corner of a marker picture for a position on the state's canvas: the
// exact place, kMarkerShift above and to the left.
MapPoint ProjectToMap(const ViewerState& state, double latitude, double longitude);

// Sets state.PointerLatitude and state.PointerLongitude from a position on the
// canvas (twips), rounded to six decimals. A canvas of zero height leaves both
// unchanged; one of zero width leaves the longitude unchanged.
void PointerToGeo(ViewerState& state, double x, double y);

}  // namespace quorvel::viewer
