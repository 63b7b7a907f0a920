// The place at the view's centre holds through resizes and zoom cycles,
// also where the map's edge holds the view back on the way.

#include "viewer/core/view/view_centre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/layout.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/view/scroll_to.h"
#include "viewer/core/view/zoom_anchor.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FakePictures;
using testing::MapPictures;

// The window of 6375 x 6445 twips: a 6000 x 4500 viewport.
constexpr TwipSize kNormalWindow{6375, 6445};

// As the window does on a resize: the layout, then the kept place.
void ResizeTo(ViewerState& state, TwipSize window) {
    (void)Resize(state, window.Width, window.Height);
    ShowWantedCentre(state);
}

// The map of step (12000 twips square at step 1) in the normal window,
// centred on centre.
ViewerState ViewOn(std::int16_t step, GeoPoint centre) {
    ViewerState state = testing::StateAtStep(step);
    ResizeTo(state, kNormalWindow);
    CentreViewOn(state, centre);
    return state;
}

// How far (twips on the canvas shown) the shown centre is from place.
double Off(const ViewerState& state, GeoPoint place) {
    const MapPoint shown = GeoToCanvas(CanvasSize(state), ShownCentre(state));
    const MapPoint wanted = GeoToCanvas(CanvasSize(state), place);
    return std::hypot(shown.Top - wanted.Top, shown.Left - wanted.Left);
}

constexpr double kPixel = 15;

struct ResizeCase {
    const char* name;
    std::int16_t step;
    GeoPoint centre;
    std::vector<TwipSize> windows;  // one after the other, then the normal one again
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

const ResizeCase kResizeCases[] = {
    {"maximized over the whole map of step 1, then normal", 1, {51.6, 9.5}, {{24000, 17000}}},
    {"wider than the map, then narrower than before",
     1,
     {49.5, 8.5},
     {{16000, 6445}, {3000, 6445}}},
    {"taller than the map at step 2", 2, {54.0, 13.5}, {{6375, 30000}}},
    {"larger and smaller at step 3 near the corner",
     3,
     {54.6, 6.6},
     {{20000, 15000}, {2000, 3000}, {30000, 28000}}},
    {"tiny and large in the middle of step 2", 2, {51, 10.5}, {{1000, 2500}, {28000, 20000}}},
};

class ResizeTable : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeTable, CentreComesBackWithinAPixelWithTheSize) {
    const ResizeCase& c = GetParam();
    ViewerState state = ViewOn(c.step, c.centre);
    ASSERT_LE(Off(state, c.centre), kPixel) << "the normal window shows the place";
    for (const TwipSize window : c.windows) {
        ResizeTo(state, window);
    }
    ResizeTo(state, kNormalWindow);
    EXPECT_LE(Off(state, c.centre), kPixel);
}

INSTANTIATE_TEST_SUITE_P(Windows, ResizeTable, ::testing::ValuesIn(kResizeCases));

struct CycleCase {
    const char* name;
    std::int16_t step;
    GeoPoint centre;
    std::vector<ZoomDirection> zooms;  // back to step at the end
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr ZoomDirection kIn = ZoomDirection::In;
constexpr ZoomDirection kOut = ZoomDirection::Out;

const CycleCase kCycleCases[] = {
    {"out to step 1 and in, near the west edge", 2, {51.2, 7.3}, {kOut, kIn}},
    {"from 3 out to 1 and back, near the north-east", 3, {54.5, 14.2}, {kOut, kOut, kIn, kIn}},
    {"out past the end and back", 2, {47.9, 9.0}, {kOut, kOut, kIn}},
    {"in to 3 and back in the middle", 1, {51, 10.5}, {kIn, kIn, kOut, kOut}},
    {"in past the end and back, by the south-east corner", 2, {47.8, 13.8}, {kIn, kIn, kOut}},
};

class ZoomCycleTable : public ::testing::TestWithParam<CycleCase> {};

TEST_P(ZoomCycleTable, CentreComesBackWithinAPixelWithTheStep) {
    const CycleCase& c = GetParam();
    ViewerState state = ViewOn(c.step, c.centre);
    ASSERT_LE(Off(state, c.centre), kPixel) << "the step shows the place";
    FakePictures pictures = MapPictures(12000);
    for (const ZoomDirection zoom : c.zooms) {
        ZoomKeeping(state, pictures, zoom, CentreAnchor(state));
    }
    ASSERT_EQ(state.ZoomLevel, c.step);
    EXPECT_LE(Off(state, c.centre), kPixel);
}

INSTANTIATE_TEST_SUITE_P(Cycles, ZoomCycleTable, ::testing::ValuesIn(kCycleCases));

// Resizes and zoom steps mixed: a small window at step 1 holds the view at
// the edge; the place still comes back at step 2 in the normal window.
TEST(ViewCentre, ResizesAndZoomStepsTogetherKeepThePlace) {
    const GeoPoint place{48.0, 7.2};
    ViewerState state = ViewOn(2, place);
    FakePictures pictures = MapPictures(12000);
    ResizeTo(state, {20000, 16000});
    ZoomKeeping(state, pictures, kOut, CentreAnchor(state));
    ResizeTo(state, {4000, 5000});
    ZoomKeeping(state, pictures, kIn, CentreAnchor(state));
    ResizeTo(state, kNormalWindow);
    EXPECT_LE(Off(state, place), kPixel);
}

// A drag makes what it shows the place, on the axis it moved: one along the
// edge that holds the view back keeps the other axis's place.
TEST(ViewCentre, ADragKeepsWhatItShowsOnTheAxisItMoved) {
    const GeoPoint place{51.0, 7.5};  // held back by the west edge at step 1 only
    ViewerState state = ViewOn(2, place);
    FakePictures pictures = MapPictures(12000);
    ZoomKeeping(state, pictures, kOut, CentreAnchor(state));
    ASSERT_GT(Off(state, place), kPixel);
    ASSERT_TRUE(PanBy(state, -1500, 0));  // the map's content up: the view south
    const GeoPoint dragged = ShownCentre(state);
    EXPECT_LT(dragged.Latitude, place.Latitude);
    ZoomKeeping(state, pictures, kIn, CentreAnchor(state));
    EXPECT_LE(Off(state, GeoPoint{dragged.Latitude, place.Longitude}), kPixel);
}

// A drag that moves the view keeps the shown place, though it lay held back.
TEST(ViewCentre, ADragAcrossTheHeldAxisMakesTheShownPlaceTheKeptOne) {
    ViewerState state = ViewOn(1, GeoPoint{51.0, 6.3});
    ASSERT_TRUE(PanBy(state, 0, -300));
    EXPECT_NEAR(WantedCentre(state).Longitude, ShownCentre(state).Longitude, 1e-9);
    EXPECT_NEAR(WantedCentre(state).Latitude, 51.0, 1e-9);
}

// Without a canvas there is no place to keep: nothing changes.
TEST(ViewCentre, ACanvasWithoutExtentKeepsNoPlace) {
    ViewerState state;
    state.Picture2.Width = 0;
    EXPECT_FALSE(CentreViewOn(state, GeoPoint{51, 10}));
    EXPECT_FALSE(state.KeptCentre.has_value());
}

}  // namespace
}  // namespace quorvel::viewer
