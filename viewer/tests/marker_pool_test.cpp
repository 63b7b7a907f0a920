#include "viewer/core/marker_pool.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel::viewer {
namespace {

TEST(MarkerPool, NewSlotsAreNumberedFromOneAndStartInvisible) {
    MarkerPoolModel pool;
    EXPECT_EQ(MarkerCount(pool), 0);
    EXPECT_EQ(NewMarkerSlot(pool), 1);
    EXPECT_EQ(NewMarkerSlot(pool), 2);
    EXPECT_EQ(MarkerCount(pool), 2);
    const Marker& marker = pool.At(2);
    EXPECT_FALSE(marker.Visible);
    EXPECT_EQ(pool.PicturePath(marker), "");
    EXPECT_EQ(marker.ToolTip, "");
    EXPECT_FALSE(marker.Label.Visible);
    EXPECT_EQ(marker.Label.Caption, "");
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
    EXPECT_EQ(pool.At(a).Picture, pool.At(c).Picture);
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
    PlaceMarker(pool, n, 120, -75, "EDDF Frankfurt");
    EXPECT_TRUE(pool.At(n).Visible);
    EXPECT_EQ(pool.At(n).Top, 120);
    EXPECT_EQ(pool.At(n).Left, -75);
    EXPECT_EQ(pool.At(n).ToolTip, "EDDF Frankfurt");
}

TEST(MarkerPool, AreaQueryFindsOverlappingVisibleMarkersInDrawingOrder) {
    MarkerPoolModel pool;
    const auto add = [&](double top, double left, const char* picture) {
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, picture);
        PlaceMarker(pool, n, top, left);
        return n;
    };
    const int inside = add(100, 100, "small.gif");
    add(5000, 5000, "small.gif");                  // far away
    const int wide = add(2000, 0, "line.gif");     // starts left of the area, reaches in
    const int overlay = add(0, 0, "overlay.gif");  // covers everything
    const int hidden = NewMarkerSlot(pool);        // never placed
    SetMarkerPicture(pool, hidden, "small.gif");
    const int labelled = NewMarkerSlot(pool);  // picture not shown, label is
    pool.At(labelled).Label = {"Bonn", 150, 150, true};

    int asked = 0;
    const PictureSizeOf sizes = [&](const std::string& path) -> std::optional<TwipSize> {
        ++asked;
        if (path == "line.gif") {
            return TwipSize{9000, 15};
        }
        if (path == "overlay.gif") {
            return TwipSize{9000, 8000};
        }
        return TwipSize{150, 150};
    };
    std::vector<int> found;
    ForEachVisibleMarkerIn(pool, TwipRect{50, 50, 3000, 3000}, sizes, TwipSize{2055, 375},
                           [&](int n, const Marker&) { found.push_back(n); });
    EXPECT_EQ(found, (std::vector<int>{inside, wide, overlay, labelled}));
    EXPECT_EQ(asked, 3);  // once per picture
}

}  // namespace
}  // namespace quorvel::viewer
