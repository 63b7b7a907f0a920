/*
 * Turns geographic positions into exact canvas twips by linear interpolation between the map's
 * edge constants. Also undoes the marker shift and centres pictures on points.
 */
#include "viewer/core/map_point.h"

#include "viewer/core/projection.h"

namespace quorvel::viewer {

MapPoint GeoToCanvas(TwipSize canvas, GeoPoint position) {
    // down is 0 on the north edge and 1 on the south edge, then scaled by the canvas height.
    const double down = (kNorthEdge - position.Latitude) / (kNorthEdge - kSouthEdge);
    const double across = (position.Longitude - kWestEdge) / (kEastEdge - kWestEdge);
    return MapPoint{down * canvas.Height, across * canvas.Width};
}

MapPoint UnshiftedPoint(double mapTop, double mapLeft) {
    return MapPoint{mapTop + kMarkerShift, mapLeft + kMarkerShift};
}

MapPoint CentredCorner(MapPoint point, TwipSize size) {
    return MapPoint{point.Top - size.Height / 2, point.Left - size.Width / 2};
}

}  // namespace quorvel::viewer
