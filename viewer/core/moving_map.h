#pragma once
// The aircraft on the map: its icon's place, its flown trail and, when asked
// for, the view following it. The window owns one MovingMapState beside the
// ViewerState; its moving map (viewer/app/moving_map.h) feeds it the
// simulator's readings and the user's follow choice, its painters show it.

#include <optional>

#include "viewer/core/map_point.h"
#include "viewer/core/trail.h"

namespace quorvel::viewer {

struct ViewerState;

// Flieger, the aircraft's icon: its size and its designed place (corner, twips
// on the canvas), where it stands until the first reading.
inline constexpr TwipSize kAircraftIconSize{315, 315};
inline constexpr MapPoint kAircraftDesignedCorner{3600, 2160};

struct MovingMapState {
    bool Follow = false;
    Trail Track;
    // The position of the last reading, read or failed (0, 0); nothing before
    // the first.
    std::optional<GeoPoint> Aircraft;
};

// A failed read of the simulator gives 0, 0: no position, not a place in the
// Gulf of Guinea.
bool IsPosition(GeoPoint position);

// A reading of the aircraft's position: the icon to it (a failed one puts the
// icon at 0, 0, off the map), and a position onto the trail and, while
// following, the view after it. True when the view scrolled.
bool AircraftAt(ViewerState& state, MovingMapState& map, GeoPoint position);

// The icon's corner on a canvas of size canvas: centred on the aircraft's
// exact place, or at its designed place before the first reading.
MapPoint AircraftIconCorner(TwipSize canvas, const MovingMapState& map);

}  // namespace quorvel::viewer
