/*
 * Turns each simulator reading into MovingMapState. A sane position updates the aircraft, clears
 * Stale, extends the trail and, while following, may scroll the view; a missing one marks the
 * aircraft stale and breaks the trail. The painters then read the icon's turn and corner from that
 * state.
 */
#include "viewer/core/aircraft/moving_map.h"

#include <cmath>
#include <numbers>

#include "viewer/core/aircraft/follow.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

bool IsPosition(GeoPoint position) {
    return position.Latitude != 0 || position.Longitude != 0;
}

namespace {

void LoseSight(MovingMapState& map) {
    map.Stale = true;
    map.Track.Break();
    if (!map.Aircraft) {
        map.Aircraft = GeoPoint{0, 0};
    }
}

}  // namespace

bool AircraftAt(ViewerState& state, MovingMapState& map, std::optional<GeoPoint> position,
                std::optional<double> trueHeadingDegrees) {
    // No position and exactly 0, 0 are treated alike: the last place stays and is shown stale.
    if (!position || !IsPosition(*position)) {
        LoseSight(map);
        return false;
    }
    map.Aircraft = position;
    map.Stale = false;
    // A reading without a heading keeps the last heading read.
    if (trueHeadingDegrees) {
        map.HeadingDegrees = trueHeadingDegrees;
    }
    map.Track.Add(*position);
    if (!map.Follow) {
        return false;
    }
    return FollowAircraft(state, GeoToCanvas(CanvasSize(state), *position));
}

double IconTurnDegrees(TwipSize canvas, const MovingMapState& map) {
    const double heading = map.HeadingDegrees.value_or(0);
    const MapScale scale = ScaleAt(canvas, map.Aircraft ? map.Aircraft->Latitude : 51);
    const double radians = heading * std::numbers::pi / 180;
    // The heading's east and north parts, scaled by the canvas lengths of a mile, give the drawn
    // angle from up: heading 90 gives 90, while 45 with across 60 and down 100 gives atan2(60,
    // 100), about 31.
    const double turn = std::atan2(std::sin(radians) * scale.AcrossPerNauticalMile,
                                   std::cos(radians) * scale.DownPerNauticalMile) *
                        180 / std::numbers::pi;
    // atan2 answers from -180 to 180, so -90 becomes 270.
    return turn < 0 ? turn + 360 : turn;
}

MapPoint AircraftIconCorner(TwipSize canvas, const MovingMapState& map) {
    if (!map.Aircraft) {
        return kAircraftDesignedCorner;
    }
    return CentredCorner(GeoToCanvas(canvas, *map.Aircraft), kAircraftIconSize);
}

}  // namespace quorvel::viewer
