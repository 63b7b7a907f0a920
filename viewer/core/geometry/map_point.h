#pragma once
// Places on the map: a geographic position, and a point, a size and a box
// on the canvas in twips. projection.h turns positions into points and back.

namespace quorvel::viewer {

struct TwipSize {
    double Width = 0;
    double Height = 0;
};

struct TwipRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// Decimal degrees, north and east positive.
struct GeoPoint {
    double Latitude = 0;
    double Longitude = 0;
};

// Twips on the canvas, from its top-left corner.
struct MapPoint {
    double Top = 0;
    double Left = 0;
};

// The corner that puts a picture of size centred on point.
inline MapPoint CentredCorner(MapPoint point, TwipSize size) {
    return MapPoint{point.Top - size.Height / 2, point.Left - size.Width / 2};
}

}  // namespace quorvel::viewer
