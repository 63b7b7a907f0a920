#pragma once
// What the view does with the aircraft's position besides placing its icon:
// the flown trail and, when asked for, following the aircraft. The window
// owns one MovingMap beside the ViewerState.

#include "viewer/core/map_point.h"
#include "viewer/core/trail.h"

namespace quorvel::viewer {

struct ViewerState;

struct MovingMap {
    bool Follow = false;
    Trail Track;
};

// A failed read of the simulator gives 0, 0: no position, not a place in the
// Gulf of Guinea.
bool IsPosition(GeoPoint position);

// A reading of the aircraft's position: onto the trail and, while following,
// the view after it. True when the view scrolled.
bool AircraftAt(ViewerState& state, MovingMap& map, GeoPoint position);

}  // namespace quorvel::viewer
