/*
 * Checks the map projection. ProjectToMap and GeoToCanvas place a latitude and longitude on a
 * canvas measured in twips, PointerToGeo turns a pointer position into the degrees held in the
 * state, CanvasToGeo undoes GeoToCanvas, and ScaleAt gives twips per nautical mile at a latitude.
 * The tables fix the frame: on a 9000 x 8000 canvas, 55 N is the top edge, 47 N the bottom, 6 E
 * the left and 15 E the right, with points in between placed linearly.
 */
#include "viewer/core/geometry/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

struct ProjectionCase {
    double latitude, longitude;
    // Top and left are the marker's corner, 75 twips up and to the left of the exact place.
    double top, left;  // for a canvas of 9000 x 8000 twips
};

// gtest uses PrintTo to show a failing case as its coordinates instead of raw bytes.
void PrintTo(const ProjectionCase& c, std::ostream* os) {
    *os << c.latitude << " N " << c.longitude << " E";
}

// Worked case: 51 N lies halfway down the 8 degrees below 55, so the exact top is 4000 and the
// corner 3925. 10.5 E lies halfway along the 9 degrees east of 6, so the left is 4500 and the
// corner 4425. 46 N 5 E falls outside the frame and maps by the same rule to 9000 and -1000.
const ProjectionCase kProjections[] = {
    {47, 6, 8000 - 75, -75},          {55, 15, -75, 9000 - 75},
    {51, 10.5, 4000 - 75, 4500 - 75}, {46, 5, 9000 - 75, -1075},  // outside the frame: not clipped
    {56, 16, -1075, 10000 - 75},
};

class ProjectToMapTable : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectToMapTable, GivesTheMarkerCorner) {
    const ProjectionCase& c = GetParam();
    ViewerState state;
    state.Picture2.Width = 9000;
    state.Picture2.Height = 8000;
    const MapPoint corner = ProjectToMap(state, c.latitude, c.longitude);
    EXPECT_DOUBLE_EQ(corner.Top, c.top);
    EXPECT_DOUBLE_EQ(corner.Left, c.left);
    // The exact place, without the marker's shift.
    const MapPoint exact = GeoToCanvas(CanvasSize(state), {c.latitude, c.longitude});
    EXPECT_DOUBLE_EQ(exact.Top, c.top + 75);
    EXPECT_DOUBLE_EQ(exact.Left, c.left + 75);
}

INSTANTIATE_TEST_SUITE_P(Points, ProjectToMapTable, ::testing::ValuesIn(kProjections));

struct PointerCase {
    double x, y;
    double latitude, longitude;
};

void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << "x " << c.x << " y " << c.y;
}

// These use the inverse rule, latitude = 55 - 8 y / height and longitude = 6 + 9 x / width: for x
// 1, y 3 that is 55 - 0.003 and 6 + 0.001.
const PointerCase kPointers[] = {
    {0, 0, 55, 6},         {9000, 8000, 47, 15},      {4500, 4000, 51, 10.5}, {1000, 1000, 54, 7},
    {1, 3, 54.997, 6.001}, {333, 777, 54.223, 6.333}, {7, 11, 54.989, 6.007}, {1, 1, 54.999, 6.001},
};

class PointerToGeoTable : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerToGeoTable, GivesTheExactDegrees) {
    const PointerCase& c = GetParam();
    ViewerState state;
    state.Picture2.Width = 9000;
    state.Picture2.Height = 8000;
    // The results are written into state.PointerLatitude and state.PointerLongitude, not returned.
    PointerToGeo(state, c.x, c.y);
    EXPECT_DOUBLE_EQ(state.PointerLatitude, c.latitude);
    EXPECT_DOUBLE_EQ(state.PointerLongitude, c.longitude);
}

INSTANTIATE_TEST_SUITE_P(Points, PointerToGeoTable, ::testing::ValuesIn(kPointers));

TEST(PointerToGeo, RoundsToSixDecimals) {
    ViewerState state;
    state.Picture2.Width = 7;
    state.Picture2.Height = 3;
    PointerToGeo(state, 1, 1);
    EXPECT_DOUBLE_EQ(state.PointerLatitude, 52.333333);  // 8/3*2 + 47
    EXPECT_DOUBLE_EQ(state.PointerLongitude, 7.285714);  // 9/7 + 6
}

TEST(PointerToGeo, ZeroSizedCanvasKeepsThePreviousValues) {
    ViewerState state;
    state.PointerLatitude = 50;
    state.PointerLongitude = 8;
    state.Picture2.Height = 0;
    PointerToGeo(state, 10, 10);
    EXPECT_EQ(state.PointerLatitude, 50);
    EXPECT_EQ(state.PointerLongitude, 8);

    // Each axis is guarded on its own: with the width zero, the latitude is still worked out from
    // the height, 55 at y 0, while the longitude keeps its old value.
    state.Picture2.Height = 8000;
    state.Picture2.Width = 0;
    PointerToGeo(state, 10, 0);
    EXPECT_EQ(state.PointerLatitude, 55);
    EXPECT_EQ(state.PointerLongitude, 8);
}

// The reverse of the projection gives back the position, without the read-out's
// rounding.
TEST(CanvasToGeo, GivesBackWhatGeoToCanvasPlaced) {
    // The canvas is not in the 9:8 ratio of the tables, and the 1e-12 tolerance shows that
    // CanvasToGeo does not round.
    const TwipSize canvas{40095, 47055};
    for (const GeoPoint position : {GeoPoint{47, 6}, GeoPoint{55, 15}, GeoPoint{52.517, 13.3889},
                                    GeoPoint{47.6062, 9.1234}}) {
        const GeoPoint back = CanvasToGeo(canvas, GeoToCanvas(canvas, position));
        EXPECT_NEAR(back.Latitude, position.Latitude, 1e-12);
        EXPECT_NEAR(back.Longitude, position.Longitude, 1e-12);
    }
}

// Distances measured independently, on the sphere, between two places of the
// map: a nautical mile is 1852 m, 1/60 degree of a great circle.
double SphereMiles(GeoPoint a, GeoPoint b) {
    // The haversine formula on a sphere whose radius in nautical miles is 10800/π, about 3437.75,
    // so that one degree of arc is 60 NM.
    constexpr double kRadians = 3.14159265358979323846 / 180;
    constexpr double kEarthMiles = 180 * 60 / 3.14159265358979323846;  // a minute of arc, 1 NM
    const double dLat = (b.Latitude - a.Latitude) * kRadians;
    const double dLon = (b.Longitude - a.Longitude) * kRadians;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(a.Latitude * kRadians) * std::cos(b.Latitude * kRadians) *
                         std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthMiles * std::asin(std::sqrt(h));
}

struct ScaleCase {
    TwipSize canvas;  // the three zoom steps' maps of the package
    double latitude;
};

class ScaleAtTable : public ::testing::TestWithParam<ScaleCase> {};

// Ten nautical miles laid off north and east of a place at the scale there
// measure ten miles on the sphere, on every zoom step and at every latitude
// of the map.
TEST_P(ScaleAtTable, TenMilesOnTheMapAreTenMilesOnTheEarth) {
    const ScaleCase& c = GetParam();
    const MapScale scale = ScaleAt(c.canvas, c.latitude);
    const GeoPoint place{c.latitude, 10.5};
    const MapPoint at = GeoToCanvas(c.canvas, place);
    // Top grows southwards, so a point to the north lies at a smaller Top.
    const GeoPoint north =
        CanvasToGeo(c.canvas, {at.Top - 10 * scale.DownPerNauticalMile, at.Left});
    const GeoPoint east =
        CanvasToGeo(c.canvas, {at.Top, at.Left + 10 * scale.AcrossPerNauticalMile});
    EXPECT_NEAR(SphereMiles(place, north), 10, 0.001);
    EXPECT_NEAR(SphereMiles(place, east), 10, 0.001);
}

// Latitudes near the frame's southern and northern edges and its middle, on three canvas sizes.
INSTANTIATE_TEST_SUITE_P(StepsAndLatitudes, ScaleAtTable,
                         ::testing::Values(ScaleCase{{10020, 11760}, 47.5},
                                           ScaleCase{{10020, 11760}, 54.5},
                                           ScaleCase{{20055, 23535}, 51},
                                           ScaleCase{{40095, 47055}, 47.5},
                                           ScaleCase{{40095, 47055}, 54.9}));

}  // namespace
}  // namespace quorvel::viewer
