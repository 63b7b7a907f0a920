// The spatial index of the marker pool against a walk over every marker.

#include "viewer/app/marker_grid.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvel::viewer::app {
namespace {

// Only "big" and "small" have a picture size; "missing" and every other path give none.
std::optional<TwipSize> Sizes(const std::string& path) {
    if (path == "big") {
        return TwipSize{6000, 150};
    }
    if (path == "small") {
        return TwipSize{165, 165};
    }
    return std::nullopt;
}

// The edges are exclusive, so an area and a picture that only touch do not overlap: a picture
// whose left is 18000 misses the area from 17990 that is 10 wide.
bool Overlaps(const TwipRect& area, double left, double top, TwipSize size) {
    return left < area.Left + area.Width && left + size.Width > area.Left &&
           top < area.Top + area.Height && top + size.Height > area.Top;
}

// The seeded generator gives the same 3000 markers on every run; every fifth slot is never placed,
// every seventh gets a visible label, and places run from -500 to 20000, past the canvas on every
// side.
TEST(MarkerGrid, FindsWhatAWalkOverEveryMarkerFinds) {
    MarkerPoolModel pool;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-500, 20000);
    const char* pictures[] = {"small", "big", "missing", ""};
    for (int i = 0; i < 3000; ++i) {
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, pictures[i % 4]);
        if (i % 5 != 0) {
            PlaceMarker(pool, n, place(random), place(random));
        }
        if (i % 7 == 0) {
            MarkerLabel& label = pool.At(n).Label;
            label = {"city", place(random), place(random), true};
        }
    }
    const MarkerGrid grid(pool, Sizes, TwipSize{18000, 19000});
    // The whole canvas, a small inner area, a sliver at the right edge and an area wholly above
    // and left of the canvas; for that last one, no marker counts as on the canvas, so only the
    // order of what is found is checked.
    const TwipRect areas[] = {
        {0, 0, 18000, 19000}, {3000, 4000, 500, 700}, {17990, 0, 10, 10}, {-100, -100, 50, 50}};
    for (const TwipRect& area : areas) {
        const std::vector<int> found = grid.In(area);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        for (int n = 1; n <= pool.Count(); ++n) {
            const Marker& m = pool.At(n);
            const bool wanted =
                (m.Visible && Overlaps(area, m.Left, m.Top, grid.PictureSize(m))) ||
                (m.Label.Visible && Overlaps(area, m.Label.Left, m.Label.Top, kMarkerLabelSize));
            // On the canvas the index must not miss one; it may offer more.
            const bool onCanvas =
                wanted && area.Left + area.Width > 0 && area.Top + area.Height > 0;
            if (onCanvas) {
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), n)) << n;
            }
        }
    }
}

TEST(MarkerGrid, AtGivesTheTopmostPictureOrLabel) {
    MarkerPoolModel pool;
    const int under = NewMarkerSlot(pool);
    SetMarkerPicture(pool, under, "big");
    PlaceMarker(pool, under, 1000, 1000, "under");
    const int over = NewMarkerSlot(pool);
    SetMarkerPicture(pool, over, "small");
    PlaceMarker(pool, over, 1000, 1500, "over");
    const int hidden = NewMarkerSlot(pool);
    SetMarkerPicture(pool, hidden, "small");  // a slot never placed
    const int city = NewMarkerSlot(pool);
    pool.At(city).Label = {"Name", 3000, 3000, true};

    // The big picture spans 1000 to 7000 across and 1000 to 1150 down; the small one, from 1500
    // across and 1000 down, lies over it as the later slot.
    const MarkerGrid grid(pool, Sizes, TwipSize{10000, 10000});
    struct Probe {
        double x, y;
        int expected;
    };
    // 7000 across is the big picture's exclusive right edge, so nothing is found there; the city's
    // label reaches 5054 across but not 5055.
    const Probe probes[] = {
        {1550, 1050, over}, {1100, 1050, under}, {6999, 1149, under}, {7000, 1050, 0},
        {3100, 3100, city}, {5054, 3374, city},  {5055, 3100, 0},     {0, 0, 0}};
    for (const Probe& probe : probes) {
        EXPECT_EQ(grid.At(probe.x, probe.y), probe.expected) << probe.x << "," << probe.y;
    }
}

}  // namespace
}  // namespace quorvel::viewer::app
