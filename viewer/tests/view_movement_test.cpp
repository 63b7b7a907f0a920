#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "viewer/core/aircraft/follow.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/view/scroll_to.h"
#include "viewer/core/view/zoom_anchor.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FakePictures;
using testing::MapPictures;

// A 6000 x 4500 viewport on the map of step, scrolled to the bars' values.
ViewerState ViewAt(std::int16_t step, int vertical, int horizontal) {
    ViewerState state = testing::StateAtStep(step);
    state.Picture1.Width = 6000;
    state.Picture1.Height = 4500;
    UpdateScrollRanges(state);
    ScrollVertical(state, vertical);
    ScrollHorizontal(state, horizontal);
    return state;
}

// The geographic point (as fractions of the canvas) under a spot of the view.
struct Fractions {
    double down, across;
};

Fractions Under(const ViewerState& state, double top, double left) {
    const ViewAnchor anchor = AnchorAt(state, top, left);
    return {anchor.CanvasDown, anchor.CanvasAcross};
}

struct KeepCase {
    const char* name;
    std::int16_t step;
    ZoomDirection direction;
    int vertical, horizontal;  // scroll values before
    double spotTop, spotLeft;  // the spot kept; the centre is 2250, 3000
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.name;
}

// Spots where the point can be kept: the bars' ranges leave room on both steps.
const KeepCase kKeepCases[] = {
    {"centre in from 1", 1, ZoomDirection::In, 3000, 2000, 2250, 3000},
    {"centre in from 2", 2, ZoomDirection::In, 9000, 11000, 2250, 3000},
    {"centre out from 3", 3, ZoomDirection::Out, 12000, 20000, 2250, 3000},
    {"centre out from 2", 2, ZoomDirection::Out, 7000, 7000, 2250, 3000},
    {"pointer near the corner, in", 1, ZoomDirection::In, 2000, 1000, 300, 500},
    {"pointer low right, in", 2, ZoomDirection::In, 4000, 6000, 4000, 5800},
    {"pointer low right, out", 3, ZoomDirection::Out, 15000, 15000, 4000, 5800},
};

class KeepPlaceTable : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepPlaceTable, PointUnderTheSpotStaysUnderIt) {
    const KeepCase& c = GetParam();
    ViewerState state = ViewAt(c.step, c.vertical, c.horizontal);
    FakePictures pictures = MapPictures(12000);
    const Fractions before = Under(state, c.spotTop, c.spotLeft);
    ZoomKeeping(state, pictures, c.direction, AnchorAt(state, c.spotTop, c.spotLeft));
    ASSERT_NE(state.ZoomLevel, c.step);
    const Fractions after = Under(state, c.spotTop, c.spotLeft);
    // A bar moves the canvas in steps of 1.5 twips.
    const double slack = 0.75 / state.Picture2.Width;
    EXPECT_NEAR(after.down, before.down, slack);
    EXPECT_NEAR(after.across, before.across, slack);
}

INSTANTIATE_TEST_SUITE_P(Zooms, KeepPlaceTable, ::testing::ValuesIn(kKeepCases));

TEST(ZoomKeepingPlace, CentreOfMiddleGermanyStaysInsteadOfTheBarsValues) {
    // At step 1 the view's centre is the canvas's centre: 51 N, 10.5 E.
    ViewerState state = ViewAt(1, 2500, 2000);
    FakePictures pictures = MapPictures(12000);
    ZoomKeeping(state, pictures, ZoomDirection::In, CentreAnchor(state));
    // 24000 canvas: its centre 12000 under the view's centre 2250, 3000.
    EXPECT_EQ(state.VScroll1.Value, 6500);
    EXPECT_EQ(state.HScroll1.Value, 6000);
    EXPECT_DOUBLE_EQ(state.Picture2.Top, -9750);
    EXPECT_DOUBLE_EQ(state.Picture2.Left, -9000);
}

TEST(ZoomKeepingPlace, AtTheMapEdgeTheViewStopsAtTheEdge) {
    // The view at the map's bottom-right corner; zooming out can't keep the
    // centre where the smaller map has no room: the bars stop at their maxima.
    ViewerState state = ViewAt(2, 13000, 12000);
    ASSERT_EQ(state.VScroll1.Value, state.VScroll1.Maximum);
    FakePictures pictures = MapPictures(12000);
    ZoomKeeping(state, pictures, ZoomDirection::Out, CentreAnchor(state));
    EXPECT_EQ(state.VScroll1.Value, state.VScroll1.Maximum);
    EXPECT_EQ(state.HScroll1.Value, state.HScroll1.Maximum);
    EXPECT_EQ(state.VScroll1.Maximum, 5000);
}

TEST(ZoomKeepingPlace, AtTheEndStepTheViewDoesNotMove) {
    ViewerState state = ViewAt(3, 12345, 6789);
    FakePictures pictures = MapPictures(12000);
    ZoomKeeping(state, pictures, ZoomDirection::In, AnchorAt(state, 100, 200));
    EXPECT_EQ(state.ZoomLevel, 3);
    EXPECT_EQ(state.VScroll1.Value, 12345);
    EXPECT_EQ(state.HScroll1.Value, 6789);
}

struct PanCase {
    const char* name;
    double down, across;  // the drag
    int vertical, horizontal;
    bool moved;
};

void PrintTo(const PanCase& c, std::ostream* os) {
    *os << c.name;
}

// From the values 2000, 2000 on the 24000 map (maxima 13000 and 12000).
const PanCase kPanCases[] = {
    {"content down and right: the view goes up and left", 300, 150, 1800, 1900, true},
    {"content up and left", -3000, -1500, 4000, 3000, true},
    {"past the top-left corner", 9000, 9000, 0, 0, true},
    {"past the bottom-right corner", -90000, -90000, 13000, 12000, true},
    {"less than a bar's step", 0.5, -0.5, 2000, 2000, false},
};

class PanTable : public ::testing::TestWithParam<PanCase> {};

TEST_P(PanTable, BarsFollowTheDragWithinTheirRanges) {
    const PanCase& c = GetParam();
    ViewerState state = ViewAt(2, 2000, 2000);
    EXPECT_EQ(PanBy(state, c.down, c.across), c.moved);
    EXPECT_EQ(state.VScroll1.Value, c.vertical);
    EXPECT_EQ(state.HScroll1.Value, c.horizontal);
    EXPECT_DOUBLE_EQ(state.Picture2.Top, -1.5 * c.vertical);
    EXPECT_DOUBLE_EQ(state.Picture2.Left, -1.5 * c.horizontal);
}

INSTANTIATE_TEST_SUITE_P(Drags, PanTable, ::testing::ValuesIn(kPanCases));

struct FollowCase {
    const char* name;
    MapPoint aircraft;  // on the 24000 canvas; the view shows 3000..7500 x 3000..9000
    bool scrolls;
    int vertical, horizontal;  // afterwards
};

void PrintTo(const FollowCase& c, std::ostream* os) {
    *os << c.name;
}

// The middle part of the 4500 x 6000 view: 1125..3375 down, 1500..4500 across.
const FollowCase kFollowCases[] = {
    {"at the centre", {5250, 6000}, false, 2000, 2000},
    {"on the middle part's corner", {4125, 4500}, false, 2000, 2000},
    {"just below the middle part", {6376, 6000}, true, 2751, 2000},
    {"just right of the middle part", {5250, 7501}, true, 2000, 3001},
    {"outside the view", {20000, 1000}, true, 11833, 0},
    {"at the map's far corner", {24000, 24000}, true, 13000, 12000},
    {"off the map (no position)", {-90000, -90000}, true, 0, 0},
};

class FollowTable : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowTable, ScrollsOnlyWhenTheAircraftLeavesTheMiddle) {
    const FollowCase& c = GetParam();
    ViewerState state = ViewAt(2, 2000, 2000);
    EXPECT_EQ(FollowPlace(state, c.aircraft).has_value(), c.scrolls);
    FollowAircraft(state, c.aircraft);
    EXPECT_EQ(state.VScroll1.Value, c.vertical);
    EXPECT_EQ(state.HScroll1.Value, c.horizontal);
}

INSTANTIATE_TEST_SUITE_P(Positions, FollowTable, ::testing::ValuesIn(kFollowCases));

TEST(Follow, AircraftIsAtTheViewsCentreAfterItsScroll) {
    ViewerState state = ViewAt(2, 0, 0);
    const MapPoint aircraft = GeoToCanvas({24000, 24000}, {50.2, 8.7});
    ASSERT_TRUE(FollowAircraft(state, aircraft));
    EXPECT_NEAR(state.Picture2.Top + aircraft.Top, 2250, 0.75);
    EXPECT_NEAR(state.Picture2.Left + aircraft.Left, 3000, 0.75);
    EXPECT_FALSE(FollowAircraft(state, aircraft));  // inside now: no further scroll
}

struct IconCase {
    double latitude, longitude;
};

class CentredIconTable : public ::testing::TestWithParam<IconCase> {};

// The icon's centre, not its corner, stands on the aircraft's position.
TEST_P(CentredIconTable, IconCentreIsTheExactPosition) {
    const IconCase& c = GetParam();
    ViewerState state;
    state.Picture2.Width = 40095;
    state.Picture2.Height = 47055;
    MovingMapState map;
    AircraftAt(state, map, GeoPoint{c.latitude, c.longitude});
    const MapPoint corner = AircraftIconCorner(CanvasSize(state), map);
    const double north = (55 - c.latitude) / 8 * 47055;
    const double east = (c.longitude - 6) / 9 * 40095;
    EXPECT_NEAR(corner.Top + 157.5, north, 1e-6);
    EXPECT_NEAR(corner.Left + 157.5, east, 1e-6);
    const MapPoint exact = GeoToCanvas({40095, 47055}, {c.latitude, c.longitude});
    EXPECT_NEAR(exact.Top, north, 1e-6);
    EXPECT_NEAR(exact.Left, east, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Positions, CentredIconTable,
                         ::testing::Values(IconCase{51, 10.5}, IconCase{55, 6}, IconCase{47, 15},
                                           IconCase{52.5, 13.4}, IconCase{0, 0}));

// Until the first reading the icon stands at its designed place; a reading
// without a position, before any position came, puts it left of and below
// the map, out of sight.
TEST(AircraftIcon, DesignedPlaceFirstThenOffTheMapWithoutAPosition) {
    ViewerState state;
    MovingMapState map;
    EXPECT_DOUBLE_EQ(AircraftIconCorner(CanvasSize(state), map).Top, 3600);
    EXPECT_DOUBLE_EQ(AircraftIconCorner(CanvasSize(state), map).Left, 2160);
    EXPECT_TRUE(map.Stale);
    AircraftAt(state, map, std::nullopt);
    const MapPoint corner = AircraftIconCorner(CanvasSize(state), map);
    EXPECT_GT(corner.Top, state.Picture2.Height);
    EXPECT_LT(corner.Left + kAircraftIconSize.Width, 0);
    EXPECT_TRUE(map.Track.Line().empty());
    EXPECT_TRUE(map.Stale);
}

// The simulator goes away and comes back: the icon stays where the aircraft
// was last seen, turned as it was, stale; the trail doesn't join the two
// places, however near, and the next position is live again.
TEST(AircraftIcon, AReadingWithoutPositionLeavesTheIconStaleWhereItWasAndBreaksTheTrail) {
    ViewerState state;
    state.Picture2.Width = 40095;
    state.Picture2.Height = 47055;
    MovingMapState map;
    AircraftAt(state, map, GeoPoint{51, 10}, 90);
    AircraftAt(state, map, GeoPoint{51, 10.01}, 92);
    ASSERT_FALSE(map.Stale);
    const MapPoint seen = AircraftIconCorner(CanvasSize(state), map);
    for (int tick = 0; tick < 3; ++tick) {
        AircraftAt(state, map, std::nullopt, std::nullopt);
    }
    EXPECT_TRUE(map.Stale);
    EXPECT_EQ(map.HeadingDegrees, 92);
    EXPECT_DOUBLE_EQ(AircraftIconCorner(CanvasSize(state), map).Top, seen.Top);
    EXPECT_DOUBLE_EQ(AircraftIconCorner(CanvasSize(state), map).Left, seen.Left);
    AircraftAt(state, map, GeoPoint{51, 10.05}, 95);
    AircraftAt(state, map, GeoPoint{51, 10.06}, 95);
    EXPECT_FALSE(map.Stale);
    EXPECT_EQ(map.HeadingDegrees, 95);
    const auto segments = TrailSegments(map.Track, CanvasSize(state));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].size(), 2u);
    EXPECT_EQ(segments[1].size(), 2u);
}

struct TurnCase {
    double latitude, heading;
};

class IconTurnTable : public ::testing::TestWithParam<TurnCase> {};

// The icon points along the way a short flight on the true heading runs on
// the map: the cardinal headings as they are, the others a little off them,
// since a degree of longitude takes more of the map than a degree of
// latitude does of the Earth's surface.
TEST_P(IconTurnTable, IconPointsAlongTheHeadingAsTheMapDrawsIt) {
    const TurnCase& c = GetParam();
    const TwipSize canvas{10020, 11760};  // the package's first zoom step
    ViewerState state;
    state.Picture2.Width = canvas.Width;
    state.Picture2.Height = canvas.Height;
    MovingMapState map;
    const GeoPoint from{c.latitude, 10};
    AircraftAt(state, map, from, c.heading);
    // A mile along the great circle, in degrees.
    const double radians = c.heading * std::numbers::pi / 180;
    const double mile = 1.0 / 60;
    const GeoPoint to{from.Latitude + mile * std::cos(radians),
                      from.Longitude + mile * std::sin(radians) /
                                           std::cos(from.Latitude * std::numbers::pi / 180)};
    const MapPoint a = GeoToCanvas(canvas, from);
    const MapPoint b = GeoToCanvas(canvas, to);
    double expected = std::atan2(b.Left - a.Left, a.Top - b.Top) * 180 / std::numbers::pi;
    expected = expected < 0 ? expected + 360 : expected;
    EXPECT_NEAR(IconTurnDegrees(canvas, map), expected, 0.05);
    if (std::fmod(c.heading, 90) == 0) {
        EXPECT_NEAR(IconTurnDegrees(canvas, map), c.heading, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Headings, IconTurnTable,
                         ::testing::Values(TurnCase{51, 0}, TurnCase{51, 90}, TurnCase{51, 180},
                                           TurnCase{51, 270}, TurnCase{47.5, 45},
                                           TurnCase{54.5, 45}, TurnCase{51, 200},
                                           TurnCase{51, 315}));

TEST(AircraftIcon, PointsNorthBeforeAHeadingWasRead) {
    MovingMapState map;
    EXPECT_EQ(IconTurnDegrees({10020, 11760}, map), 0);
}

struct ReadingCase {
    const char* name;
    bool follow;
    GeoPoint position;
    std::size_t trailPoints;
    bool scrolls;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

// The view at the map's top-left corner of step 2; 53.5 N 12 E lies far
// outside it.
const ReadingCase kReadingCases[] = {
    {"following: trail and view", true, {53.5, 12}, 1, true},
    {"not following: trail only", false, {53.5, 12}, 1, false},
    {"0, 0, no position, while following: nothing", true, {0, 0}, 0, false},
    {"inside the middle part: trail only", true, {54.4, 6.76}, 1, false},
};

class ReadingTable : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingTable, PositionFeedsTrailAndFollow) {
    const ReadingCase& c = GetParam();
    ViewerState state = ViewAt(2, 0, 0);
    MovingMapState map;
    map.Follow = c.follow;
    EXPECT_EQ(AircraftAt(state, map, c.position), c.scrolls);
    EXPECT_EQ(map.Track.Line().size(), c.trailPoints);
    EXPECT_EQ(state.VScroll1.Value != 0, c.scrolls);
}

INSTANTIATE_TEST_SUITE_P(Readings, ReadingTable, ::testing::ValuesIn(kReadingCases));

}  // namespace
}  // namespace quorvel::viewer
