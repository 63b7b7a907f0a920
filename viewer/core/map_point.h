#pragma once
// The exact place of a geographic position on the canvas, without the
// marker shift of ProjectToMap: what a line or a centred icon is drawn on.

#include "viewer/core/marker_pool.h"

namespace quorvel::viewer {

struct GeoPoint {
    double Latitude = 0;
    double Longitude = 0;
};

// Twips on the canvas, from its top-left corner.
struct MapPoint {
    double Top = 0;
    double Left = 0;
};

MapPoint GeoToCanvas(TwipSize canvas, GeoPoint position);

// The exact point that a marker corner from ProjectToMap stands for.
MapPoint UnshiftedPoint(double mapTop, double mapLeft);

// The corner that puts a picture of size centred on point.
MapPoint CentredCorner(MapPoint point, TwipSize size);

}  // namespace quorvel::viewer
