#include "viewer/core/moving_map.h"

#include "viewer/core/follow.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

bool IsPosition(GeoPoint position) {
    return position.Latitude != 0 || position.Longitude != 0;
}

bool AircraftAt(ViewerState& state, MovingMap& map, GeoPoint position) {
    if (!IsPosition(position)) {
        return false;
    }
    map.Track.Add(position);
    if (!map.Follow) {
        return false;
    }
    return FollowAircraft(
        state, GeoToCanvas(TwipSize{state.Picture2.Width, state.Picture2.Height}, position));
}

}  // namespace quorvel::viewer
