/*
 * Checks zoom steps, scroll ranges and window layout against fixed numbers. Zooming moves
 * ZoomLevel within 1 to 3, takes the matching picture from FakePictures, sets both button flags
 * and redraws the markers. A scroll maximum is the canvas's excess over the viewport divided by
 * 1.5 and rounded, with no value once it leaves sixteen bits; each scroll value times 1.5 gives
 * the canvas offset. Resize places the controls from the window size and recomputes both maxima
 * for the new viewport, and LegendLeftInView shifts a legend strip left until it fits.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "viewer/core/view/layout.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/view/zoom.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FakePictures;
using testing::MapPictures;

// Zoom in is hidden only at step 3 and zoom out only at step 1; the /q folder is the prefix of
// every expected picture path.
ViewerState StateAtStep(std::int16_t step) {
    ViewerState state;
    state.ProgramFolder = "/q";
    state.ZoomLevel = step;
    state.Zoom.ZoomInVisible = step != 3;
    state.Zoom.ZoomOutVisible = step != 1;
    return state;
}

struct ZoomCase {
    std::int16_t from;
    bool zoomIn;
    bool terrain;
    std::int16_t to;
    const char* picture;  // "" when the picture isn't changed
    bool zoomInVisible, zoomOutVisible;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << (c.zoomIn ? "in from " : "out from ") << c.from << (c.terrain ? " terrain" : " plain");
}

// Terrain picks the Terrain_ picture and plain the Normal_ one; at an end step the level stays,
// the picture is left alone and the buttons keep their state.
const ZoomCase kZoomCases[] = {
    {1, true, false, 2, "/q/data/Normal_50.jpg", true, true},
    {1, true, true, 2, "/q/data/Terrain_50.jpg", true, true},
    {2, true, false, 3, "/q/data/Normal_100.jpg", false, true},
    {3, true, false, 3, "", false, true},
    {3, false, true, 2, "/q/data/Terrain_50.jpg", true, true},
    {2, false, false, 1, "/q/data/Normal_25.jpg", true, false},
    {1, false, false, 1, "", true, false},
};

class ZoomTable : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomTable, StepButtonsAndPicture) {
    const ZoomCase& c = GetParam();
    ViewerState state = StateAtStep(c.from);
    state.LayerFlags.ShowTerrain = c.terrain ? 1 : 0;
    state.LayerFlags.ShowGrid = 1;
    NewMarkerSlot(state.MarkerPool);  // a marker from before: cleared
    FakePictures pictures = MapPictures(10000);
    if (c.zoomIn) {
        ZoomIn(state, pictures);
    } else {
        ZoomOut(state, pictures);
    }
    EXPECT_EQ(state.ZoomLevel, c.to);
    EXPECT_EQ(state.Picture2.Picture, c.picture);
    EXPECT_EQ(state.Zoom.ZoomInVisible, c.zoomInVisible);
    EXPECT_EQ(state.Zoom.ZoomOutVisible, c.zoomOutVisible);
    // 17 is expected even at the end steps, so markers are cleared and the grid redrawn whether or
    // not the level moved.
    EXPECT_EQ(MarkerCount(state.MarkerPool), 17);  // cleared and the grid redrawn
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomTable, ::testing::ValuesIn(kZoomCases));

TEST(Zoom, MissingPictureStillChangesStepAndButton) {
    ViewerState state = StateAtStep(1);
    state.Picture2.Picture = "/q/data/Normal_25.jpg";
    // An empty FakePictures finds no picture: the level and the button still change, but the old
    // picture path stays.
    FakePictures none;
    ZoomIn(state, none);
    EXPECT_EQ(state.ZoomLevel, 2);
    EXPECT_TRUE(state.Zoom.ZoomOutVisible);
    EXPECT_EQ(state.Picture2.Picture, "/q/data/Normal_25.jpg");
}

TEST(Zoom, SmallerPictureBringsTheScrollValuesDown) {
    ViewerState state = StateAtStep(3);
    FakePictures pictures = MapPictures(10000);
    state.Picture2.Width = state.Picture2.Height = 40000;
    state.Picture1.Width = state.Picture1.Height = 10000;
    // Canvas 40000 in a 10000 viewport gives (40000 - 10000) / 1.5 = 20000, so both scroll calls
    // below are in range before the zoom.
    ASSERT_TRUE(UpdateScrollRanges(state));
    ScrollVertical(state, 20000);
    ScrollHorizontal(state, 5000);
    ZoomOut(state, pictures);  // 20000 x 20000: maxima 6667
    EXPECT_EQ(state.VScroll1.Maximum, 6667);
    // After zooming out the maximum is (20000 - 10000) / 1.5 = 6666.7, rounded to 6667; the value
    // 20000 is clamped to it, and Top becomes -6667 * 1.5 = -10000.5, while the horizontal 5000 is
    // kept and gives Left = -5000 * 1.5.
    EXPECT_EQ(state.VScroll1.Value, 6667);
    EXPECT_FLOAT_EQ(static_cast<float>(state.Picture2.Top), -10000.5f);
    EXPECT_EQ(state.HScroll1.Value, 5000);  // within range: the canvas stays
    EXPECT_EQ(state.Picture2.Left, -7500);
}

struct ScrollCase {
    double canvas, viewport;
    std::optional<int> maximum;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << "canvas " << c.canvas << " viewport " << c.viewport;
}

// 1 / 1.5 rounds to 1 and -2000 / 1.5 to -1333; 49150 / 1.5 = 32766.7 rounds to 32767, but 32768
// and -32769.3 fall outside int16 and give nothing.
const ScrollCase kScrollCases[] = {
    {25055, 10055, 10000},
    {10055, 10055, 0},
    {10056, 10055, 1},
    {10000, 12000, -1333},
    {49150 + 8000, 8000, 32767},
    {49152 + 8000, 8000, std::nullopt},
    {8000 - 49152, 8000, -32768},
    {8000 - 49154, 8000, std::nullopt},
};

class ScrollMaximumTable : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollMaximumTable, RoundedOrNothingOutsideSixteenBits) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(ScrollMaximum(c.canvas, c.viewport), c.maximum);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScrollMaximumTable, ::testing::ValuesIn(kScrollCases));

TEST(Scroll, CanvasMeetsTheViewportEdgeAtTheMaximum) {
    ViewerState state;
    state.Picture2.Height = 25055;
    state.Picture1.Height = 10055;
    ASSERT_TRUE(UpdateScrollRanges(state));
    EXPECT_EQ(state.VScroll1.Maximum, 10000);
    ScrollVertical(state, 10000);
    // At the maximum, Top = -10000 * 1.5 = -15000, which puts the canvas bottom (25055 - 15000)
    // exactly on the viewport's bottom at 10055.
    EXPECT_EQ(state.Picture2.Top, -15000);
    EXPECT_EQ(state.Picture2.Top + state.Picture2.Height, state.Picture1.Height);
}

TEST(Scroll, VerticalOverflowKeepsBothMaxima) {
    ViewerState state;
    state.Picture2.Height = 100000;
    state.Picture2.Width = 9000;
    // The vertical range overflows and the horizontal one is never set, so both keep the 32765 a
    // fresh state holds; in the next test the vertical range is set before the horizontal one
    // overflows.
    EXPECT_FALSE(UpdateScrollRanges(state));
    EXPECT_EQ(state.VScroll1.Maximum, 32765);
    EXPECT_EQ(state.HScroll1.Maximum, 32765);
}

TEST(Scroll, HorizontalOverflowKeepsOnlyItsOwnMaximum) {
    ViewerState state;
    state.Picture2.Height = 9000;
    state.Picture2.Width = 100000;
    EXPECT_FALSE(UpdateScrollRanges(state));
    EXPECT_EQ(state.VScroll1.Maximum, 470);  // (9000 - 8295) / 1.5
    EXPECT_EQ(state.HScroll1.Maximum, 32765);
}

TEST(Scroll, CanvasSmallerThanTheViewportKeepsItAtTheCorner) {
    ViewerState state;
    state.Picture2.Height = 5000;
    state.Picture2.Width = 5000;
    ScrollVertical(state, 300);
    ASSERT_TRUE(UpdateScrollRanges(state));
    // (5000 - 8295) / 1.5 = -2196.7 rounds to -2197, yet the value is clamped to 0, not to the
    // negative maximum, so the canvas stays at the corner.
    EXPECT_EQ(state.VScroll1.Maximum, -2197);
    EXPECT_EQ(state.VScroll1.Value, 0);
    EXPECT_EQ(state.Picture2.Top, 0);
}

TEST(Layout, WindowOf9000By12000) {
    ViewerState state;
    const WindowLayout layout = Resize(state, 9000, 12000);
    EXPECT_EQ(layout.HScroll1Width, 8625);
    EXPECT_EQ(layout.HScroll1Top, 10415);
    EXPECT_EQ(layout.VScroll1Left, 8610);
    EXPECT_EQ(layout.VScroll1Height, 10055);
    EXPECT_EQ(layout.Picture1Width, 8625);
    EXPECT_EQ(layout.Picture1Height, 10055);
    EXPECT_EQ(layout.ImgLegendLeft, 5500);
    EXPECT_EQ(layout.ImgLegendTop, 400);
    EXPECT_EQ(layout.ImgLegend2Left, 1000);
    EXPECT_EQ(layout.ImgLegend2Top, 9930);
    EXPECT_EQ(layout.PicInfoLeft, 1552.5);
    EXPECT_EQ(layout.PicInfoTop, 2835);
    EXPECT_EQ(layout.Label2Top, 10705);
    EXPECT_EQ(layout.StatusLabelsTop, 10905);
    EXPECT_EQ(layout.ReadoutsTop, 10705);
    EXPECT_EQ(layout.PositionRowTop, 11105);  // inside the bottom bar (10710 to 11340)
    EXPECT_EQ(layout.MenuLeisteLeft, 0);
    EXPECT_EQ(layout.MenuLeisteTop, 10710);
    // The default canvas 40095 x 47055 in the new viewport.
    EXPECT_EQ(layout.VScroll1Maximum, 24667);
    // Vertically (47055 - 10055) / 1.5 = 24666.7 rounds to 24667; horizontally (40095 - 8625) /
    // 1.5 is exactly 20980.
    EXPECT_EQ(layout.HScroll1Maximum, 20980);
    EXPECT_EQ(state.Picture1.Width, 8625);
    EXPECT_EQ(state.Picture1.Height, 10055);
    EXPECT_EQ(state.VScroll1.Maximum, 24667);
}

TEST(Layout, TinyWindowPassesOverNegativeSizesOnly) {
    ViewerState state;
    // Every size here comes out negative and is an empty optional, while positions such as
    // HScroll1Top may still go below zero; Picture1 keeps the fresh state's 6615 by 8295.
    const WindowLayout layout = Resize(state, 300, 1000);
    EXPECT_FALSE(layout.HScroll1Width);
    EXPECT_FALSE(layout.Picture1Width);
    EXPECT_FALSE(layout.Picture1Height);
    EXPECT_FALSE(layout.VScroll1Height);
    EXPECT_EQ(layout.HScroll1Top, -585);
    EXPECT_EQ(layout.ImgLegendLeft, -3200);
    EXPECT_EQ(state.Picture1.Width, 6615);  // kept from before
    EXPECT_EQ(state.Picture1.Height, 8295);
}

TEST(Layout, EachBarKeepsItsMaximumWhenItsOwnOverflows) {
    ViewerState state;
    state.Picture2.Width = 9000;
    state.Picture2.Height = 100000;
    // Unlike UpdateScrollRanges, Resize still sets the horizontal maximum, (9000 - 8625) / 1.5 =
    // 250, while the overflowing vertical one is empty in the layout and stays 32765 in the state.
    const WindowLayout layout = Resize(state, 9000, 12000);
    EXPECT_FALSE(layout.VScroll1Maximum);
    EXPECT_EQ(layout.HScroll1Maximum, 250);
    EXPECT_EQ(state.VScroll1.Maximum, 32765);
    EXPECT_EQ(state.HScroll1.Maximum, 250);
}

// The German strip (8535 twips) at the designed window's place (1000) would
// reach 510 twips under the vertical bar (at 8610).
TEST(Layout, ALegendPieceIsMovedLeftOnlyAsFarAsItsWidthNeeds) {
    // Each expected left is the designed left, lowered to viewRight minus width when the strip
    // would pass viewRight, and never below 0: 8610 - 8535 = 75, while 8610 - 9000 = -390 becomes
    // 0.
    const struct {
        double designedLeft, width, viewRight, left;
    } cases[] = {
        {1000, 7560, 8610, 1000},   // the built-in strip fits where designed
        {1000, 8535, 8610, 75},     // the German one: moved to end at the bar
        {2395, 8535, 10005, 1470},  // a wider window: still moved, less
        {5500, 3180, 8610, 5430},   // the markers' key
        {-3200, 3180, 8610, 0},     // never past the view's left edge
        {1000, 9000, 8610, 0},      // wider than the view: from its left edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LegendLeftInView(c.designedLeft, c.width, c.viewRight), c.left)
            << c.designedLeft << " " << c.width;
    }
}

}  // namespace
}  // namespace quorvel::viewer
