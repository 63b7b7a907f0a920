/*
 * Records each aircraft reading, adds real positions to the trail, and scrolls the view after the
 * aircraft while following. The icon's corner comes from the last reading.
 */
#include "viewer/core/moving_map.h"

#include "viewer/core/follow.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

bool IsPosition(GeoPoint position) {
    return position.Latitude != 0 || position.Longitude != 0;
}

bool AircraftAt(ViewerState& state, MovingMapState& map, GeoPoint position) {
    map.Aircraft = position;
    // A failed read still moves the icon, but adds nothing to the trail and doesn't scroll.
    if (!IsPosition(position)) {
        return false;
    }
    map.Track.Add(position);
    if (!map.Follow) {
        return false;
    }
    return FollowAircraft(state, GeoToCanvas(CanvasSize(state), position));
}

MapPoint AircraftIconCorner(TwipSize canvas, const MovingMapState& map) {
    if (!map.Aircraft) {
        return kAircraftDesignedCorner;
    }
    return CentredCorner(GeoToCanvas(canvas, *map.Aircraft), kAircraftIconSize);
}

}  // namespace quorvel::viewer
