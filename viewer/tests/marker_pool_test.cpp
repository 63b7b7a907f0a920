/*
 * Checks the marker pool: slots are numbered from one and start hidden, only markers given a label
 * have one, markers with the same picture path share it, clearing empties everything, and placing
 * a marker makes it visible with its tooltip.
 */
#include "viewer/core/layers/marker_pool.h"

#include <gtest/gtest.h>

namespace quorvel::viewer {
namespace {

TEST(MarkerPool, NewSlotsAreNumberedFromOneAndStartInvisible) {
    MarkerPoolModel pool;
    EXPECT_EQ(MarkerCount(pool), 0);
    EXPECT_EQ(NewMarkerSlot(pool), 1);
    EXPECT_EQ(NewMarkerSlot(pool), 2);
    EXPECT_EQ(MarkerCount(pool), 2);
    // A fresh slot has no picture path, an empty tooltip and an empty, hidden label.
    const Marker& marker = pool.At(2);
    EXPECT_FALSE(marker.Visible);
    EXPECT_EQ(pool.PicturePath(marker), "");
    EXPECT_EQ(marker.ToolTip, "");
    EXPECT_FALSE(pool.LabelOf(marker).Visible);
    EXPECT_EQ(pool.LabelOf(marker).Caption, "");
}

TEST(MarkerPool, OnlyMarkersGivenALabelHaveOneAndClearingTakesThemAll) {
    MarkerPoolModel pool;
    const int city = NewMarkerSlot(pool);
    const int obstacle = NewMarkerSlot(pool);
    pool.GiveLabel(city) = MarkerLabel{"Bonn", 100, 200, true};
    // Calling GiveLabel again for the same marker returns its existing label rather than a new
    // one.
    EXPECT_EQ(&pool.GiveLabel(city), &pool.LabelOf(city)) << "a second label for one marker";
    EXPECT_EQ(pool.LabelOf(city).Caption, "Bonn");
    EXPECT_TRUE(pool.LabelOf(city).Visible);
    EXPECT_EQ(pool.LabelOf(obstacle).Caption, "");
    EXPECT_FALSE(pool.LabelOf(obstacle).Visible);
    // After clearing, number 1 is handed out again, and it must not inherit the old city's label.
    ClearMarkers(pool);
    const int again = NewMarkerSlot(pool);
    EXPECT_EQ(pool.LabelOf(again).Caption, "") << "a label outlived ClearMarkers";
    EXPECT_EQ(pool.GiveLabel(again).Caption, "") << "a new label starts empty";
}

TEST(MarkerPool, PicturesArePathsSharedBetweenMarkers) {
    MarkerPoolModel pool;
    const int a = NewMarkerSlot(pool);
    const int b = NewMarkerSlot(pool);
    const int c = NewMarkerSlot(pool);
    SetMarkerPicture(pool, a, "data/Object_01.gif");
    SetMarkerPicture(pool, b, "data/Object_02.gif");
    SetMarkerPicture(pool, c, "data/Object_01.gif");
    EXPECT_EQ(pool.PicturePath(pool.At(a)), "data/Object_01.gif");
    EXPECT_EQ(pool.PicturePath(pool.At(b)), "data/Object_02.gif");
    // Two markers given the same path hold equal Picture values.
    EXPECT_EQ(pool.At(a).Picture, pool.At(c).Picture);
    // Numbers outside 1 to Count are ignored: no error is raised and no slot is added.
    SetMarkerPicture(pool, 4, "data/Object_03.gif");  // no such marker: passed over
    SetMarkerPicture(pool, 0, "data/Object_03.gif");
    EXPECT_EQ(MarkerCount(pool), 3);
}

TEST(MarkerPool, ClearRemovesEveryMarkerAndCountsFromOneAgain) {
    MarkerPoolModel pool;
    NewMarkerSlot(pool);
    NewMarkerSlot(pool);
    ClearMarkers(pool);
    EXPECT_EQ(MarkerCount(pool), 0);
    ClearMarkers(pool);  // an empty pool stays empty
    EXPECT_EQ(MarkerCount(pool), 0);
    EXPECT_EQ(NewMarkerSlot(pool), 1);
}

TEST(MarkerPool, PlaceMakesTheMarkerVisibleWithItsToolTip) {
    MarkerPoolModel pool;
    const int n = NewMarkerSlot(pool);
    // A negative Left is stored as given.
    PlaceMarker(pool, n, 120, -75, "EDDF Frankfurt");
    EXPECT_TRUE(pool.At(n).Visible);
    EXPECT_EQ(pool.At(n).Top, 120);
    EXPECT_EQ(pool.At(n).Left, -75);
    EXPECT_EQ(pool.At(n).ToolTip, "EDDF Frankfurt");
}

}  // namespace
}  // namespace quorvel::viewer
