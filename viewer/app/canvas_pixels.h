#pragma once
// Where the painters draw a geographic position or a point of the canvas:
// the core's twips turned into the canvas's pixels, kept fractional so lines
// stay smooth.

#include <QPointF>

#include "qtshared/twips.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer::app {

inline QPointF CanvasPixels(MapPoint point) {
    return QPointF(point.Left / kTwipsPerPixel, point.Top / kTwipsPerPixel);
}

inline QPointF CanvasPixels(TwipSize canvas, GeoPoint position) {
    return CanvasPixels(GeoToCanvas(canvas, position));
}

}  // namespace quorvel::viewer::app
