/*
 * Converts between degrees and canvas twips in the linear frame of projection.h, reading the
 * canvas size from the state's Picture2 on each call. CanvasToGeo inverts GeoToCanvas, and
 * ProjectToMap and PointerToGeo build on them.
 */
#include "viewer/core/geometry/projection.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The read-out keeps at most six decimals (pattern "0.00####").
double RoundedToSixDecimals(double value) {
    // The value is printed with exactly six decimals and read back, so the stored number equals
    // what the read-out shows.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

}  // namespace

TwipSize CanvasSize(const ViewerState& state) {
    return TwipSize{state.Picture2.Width, state.Picture2.Height};
}

// On a 9000 by 8000 twip canvas, latitude 51 gives Top 8000 − 4 × 1000 = 4000 and longitude 10
// gives Left 4 × 1000 = 4000. Top grows southward, hence the subtraction from the height.
MapPoint GeoToCanvas(TwipSize canvas, GeoPoint position) {
    const double height = canvas.Height;
    const double width = canvas.Width;
    return MapPoint{
        height - (position.Latitude - kSouthEdge) * (height / (kNorthEdge - kSouthEdge)),
        (position.Longitude - kWestEdge) * (width / (kEastEdge - kWestEdge))};
}

GeoPoint CanvasToGeo(TwipSize canvas, MapPoint point) {
    return GeoPoint{kNorthEdge - point.Top * ((kNorthEdge - kSouthEdge) / canvas.Height),
                    kWestEdge + point.Left * ((kEastEdge - kWestEdge) / canvas.Width)};
}

MapScale ScaleAt(TwipSize canvas, double latitude) {
    constexpr double kMilesPerDegree = 60;
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    // With a 9000 by 8000 canvas, down is 1000 / 60 ≈ 16.7 twips per mile. At latitude 51, across
    // is 16.7 / cos 51° ≈ 26.5.
    const double down = canvas.Height / (kNorthEdge - kSouthEdge) / kMilesPerDegree;
    const double across = canvas.Width / (kEastEdge - kWestEdge) / kMilesPerDegree /
                          std::cos(latitude * kRadiansPerDegree);
    return MapScale{down, across};
}

MapPoint ProjectToMap(const ViewerState& state, double latitude, double longitude) {
    const MapPoint exact = GeoToCanvas(CanvasSize(state), GeoPoint{latitude, longitude});
    return MapPoint{exact.Top - kMarkerShift, exact.Left - kMarkerShift};
}

void PointerToGeo(ViewerState& state, double x, double y) {
    const TwipSize canvas = CanvasSize(state);
    if (canvas.Height == 0) {
        return;
    }
    // MapPoint takes Top first, so the pointer's y becomes Top and x becomes Left.
    const GeoPoint at = CanvasToGeo(canvas, MapPoint{y, x});
    state.PointerLatitude = RoundedToSixDecimals(at.Latitude);
    if (canvas.Width == 0) {
        return;
    }
    state.PointerLongitude = RoundedToSixDecimals(at.Longitude);
}

}  // namespace quorvel::viewer
