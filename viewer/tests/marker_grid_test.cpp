// The spatial index of the marker pool against a walk over every marker.

#include "viewer/core/layers/marker_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace quorvel::viewer {
namespace {

// A fake size lookup: "big" is a wide flat box, "small" a square, and any other path has no known
// size.
std::optional<TwipSize> Sizes(const std::string& path) {
    if (path == "big") {
        return TwipSize{6000, 150};
    }
    if (path == "small") {
        return TwipSize{165, 165};
    }
    return std::nullopt;
}

// Open-edged overlap, so boxes that only touch do not overlap. A box from 1000 with width 6000
// ends at 7000 and does not reach an area starting at 7000.
bool Overlaps(const TwipRect& area, double left, double top, TwipSize size) {
    return left < area.Left + area.Width && left + size.Width > area.Left &&
           top < area.Top + area.Height && top + size.Height > area.Top;
}

// Checks MarkerGrid::In against a brute-force check of every marker; the fixed seed 7 makes every
// run place the same markers.
TEST(MarkerGrid, FindsWhatAWalkOverEveryMarkerFinds) {
    MarkerPoolModel pool;
    std::mt19937 random(7);
    // Positions from −500 to 20000 run past both sides of the 18000×19000 canvas, so off-canvas
    // markers are part of the test.
    std::uniform_real_distribution<double> place(-500, 20000);
    std::uniform_real_distribution<double> extent(10, 3000);  // a name's box, sized to its text
    // Cycling through four paths includes an unknown one and an empty one, which have no size.
    const char* pictures[] = {"small", "big", "missing", ""};
    for (int i = 0; i < 3000; ++i) {
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, pictures[i % 4]);
        // Every fifth slot is never placed and stays invisible, so only its label, if any, can be
        // found.
        if (i % 5 != 0) {
            PlaceMarker(pool, n, place(random), place(random));
        }
        // Every seventh marker also gets a visible label with a random box, placed apart from its
        // picture.
        if (i % 7 == 0) {
            pool.GiveLabel(n) = {"city", place(random),  place(random), true,
                                 0,      extent(random), extent(random)};
        }
    }
    const MarkerGrid grid(pool, Sizes, TwipSize{18000, 19000});
    const TwipRect areas[] = {
        {0, 0, 18000, 19000}, {3000, 4000, 500, 700}, {17990, 0, 10, 10}, {-100, -100, 50, 50}};
    for (const TwipRect& area : areas) {
        const std::vector<int> found = grid.In(area);
        // In returns marker numbers in ascending order, and the binary searches below depend on
        // that.
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        for (int n = 1; n <= pool.Count(); ++n) {
            const Marker& m = pool.At(n);
            const MarkerLabel& label = pool.LabelOf(m);
            // A marker is wanted when its visible picture or its visible label overlaps the area;
            // the picture box is the one the grid itself reports.
            const bool wanted = (m.Visible && Overlaps(area, m.Left, m.Top, grid.PictureSize(m))) ||
                                (label.Visible && Overlaps(area, label.Left, label.Top,
                                                           TwipSize{label.Width, label.Height}));
            // On the canvas the index must not miss one, and it never offers
            // one that doesn't overlap.
            const bool onCanvas =
                wanted && area.Left + area.Width > 0 && area.Top + area.Height > 0;
            if (onCanvas) {
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), n)) << n;
            }
            if (!wanted) {
                EXPECT_FALSE(std::binary_search(found.begin(), found.end(), n)) << n;
            }
        }
    }
}

// PlaceMarker takes the top before the left, and the area is 50 to 3050 in both directions.
TEST(MarkerGrid, InFindsOverlappingVisibleMarkersInDrawingOrder) {
    MarkerPoolModel pool;
    const auto add = [&](double top, double left, const char* picture) {
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, picture);
        PlaceMarker(pool, n, top, left);
        return n;
    };
    // A 150-twip box at 100 overlaps the area.
    const int inside = add(100, 100, "small.gif");
    add(5000, 5000, "small.gif");                  // far away
    // Starts at 3100, beyond the area's far edge at 3050, so it must be left out even though a
    // nearby cell is reached.
    add(3100, 3100, "small.gif");                  // near, in a cell the area reaches into
    const int wide = add(2000, 0, "line.gif");     // starts left of the area, reaches in
    const int overlay = add(0, 0, "overlay.gif");  // covers everything
    // This slot gets a picture but is never placed, so it stays invisible and must not be found.
    const int hidden = NewMarkerSlot(pool);        // never placed
    SetMarkerPicture(pool, hidden, "small.gif");
    const int labelled = NewMarkerSlot(pool);  // picture not shown, label is
    // The label is at 150, 150 and visible, so this marker is found by its label alone.
    pool.GiveLabel(labelled) = {"Bonn", 150, 150, true};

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
    const MarkerGrid grid(pool, sizes, TwipSize{9000, 8000});
    // The result is in marker-number order, which is the drawing order.
    EXPECT_EQ(grid.In(TwipRect{50, 50, 3000, 3000}),
              (std::vector<int>{inside, wide, overlay, labelled}));
    // Three distinct paths are used (small.gif, line.gif, overlay.gif), so each path is sized
    // once, however many markers share it.
    EXPECT_EQ(asked, 3);  // once per picture
}

// At returns the topmost picture or label under the point, and PictureAt considers pictures only.
// Probes give x, y, while markers are placed top, left.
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
    pool.GiveLabel(city) = {"Name", 3000, 3000, true};
    const int mast = NewMarkerSlot(pool);  // under the city's name: its tooltip still speaks
    SetMarkerPicture(pool, mast, "small");
    PlaceMarker(pool, mast, 3200, 4000, "Mast");
    const int name = NewMarkerSlot(pool);
    pool.GiveLabel(name) = {"Over the mast", 3150, 3950, true, 0, 300, 150};

    // The grid is built once; every probe below runs against it.
    const MarkerGrid grid(pool, Sizes, TwipSize{10000, 10000});
    struct Probe {
        double x, y;
        int at, pictureAt;
    };
    // "big" at left 1000 spans x 1000 to 7000, so 6999 hits it and 7000 does not. The probes at
    // 5054 and 5055 bracket the right edge of the city's label. At 4050, 3250 the later label
    // covers the mast, so At gives the label's marker while PictureAt still gives the mast.
    const Probe probes[] = {{1550, 1050, over, over},   {1100, 1050, under, under},
                            {6999, 1149, under, under}, {7000, 1050, 0, 0},
                            {3100, 3100, city, 0},      {5054, 3374, city, 0},
                            {5055, 3100, 0, 0},         {0, 0, 0, 0},
                            {4050, 3250, name, mast}};
    for (const Probe& probe : probes) {
        EXPECT_EQ(grid.At(probe.x, probe.y), probe.at) << probe.x << "," << probe.y;
        EXPECT_EQ(grid.PictureAt(probe.x, probe.y), probe.pictureAt) << probe.x << "," << probe.y;
    }
}

// All layers on in the order the obstacles' command draws them: the grid, a
// city, an airfield and an obstacle over the city, the water over all. The
// pointer looks through the water and finds what the painter shows on top:
// the city over the obstacle drawn after it, the grid's line where nothing
// else lies, a state's object added over everything.
TEST(MarkerGrid, ThePointerLooksThroughTheWaterAtWhatIsPaintedOnTop) {
    MarkerPoolModel pool;
    const auto add = [&](MarkerKind kind, double top, double left, const char* picture,
                         const char* toolTip) {
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, picture);
        PlaceMarker(pool, n, top, left, toolTip);
        pool.At(n).Source.Kind = kind;
        return n;
    };
    // A 6000×150 line at top 500 spans y 500 to 650, so the probe at 3000, 550 falls on it and on
    // nothing else.
    const int line = add(MarkerKind::None, 500, 0, "big", "Latitude: 48°");
    const int city = add(MarkerKind::City, 2000, 2000, "small", "");
    pool.GiveLabel(city) = {"Town", 2000, 2200, true, 0, 600, 150};
    const int airfield = add(MarkerKind::Airfield, 4000, 4000, "small", "EDDF Frankfurt");
    // By number this obstacle comes after the city, yet the expected answer at 2120, 2120 is the
    // city, so the marker kind decides the order here.
    const int obstacle = add(MarkerKind::Object, 2100, 2100, "small", "Mast");
    const int water = add(MarkerKind::None, 0, 0, "water", "");
    // PictureOnly is set on the water, so the pointer passes through it; where only the water
    // lies, both lookups give 0.
    pool.At(water).PictureOnly = true;
    // This box spans 2160 to 2325, so at 2162, 2162 it lies over the city and the obstacle and is
    // expected on top.
    const int state = add(MarkerKind::StateObject, 2160, 2160, "small", "Chosen");

    const auto sizes = [](const std::string& path) -> std::optional<TwipSize> {
        // Only the water needs a size of its own; every other path falls back to Sizes.
        return path == "water" ? TwipSize{10000, 10000} : Sizes(path);
    };
    const MarkerGrid grid(pool, sizes, TwipSize{10000, 10000});
    const struct {
        const char* where;
        double x, y;
        int at, pictureAt;
    } probes[] = {
        {"the grid's line", 3000, 550, line, line},
        {"the city alone", 2010, 2010, city, city},
        {"the city over the obstacle", 2120, 2120, city, city},
        {"the state's object over both", 2162, 2162, state, state},
        {"the obstacle alone", 2110, 2250, obstacle, obstacle},
        {"the airfield", 4100, 4100, airfield, airfield},
        {"the city's name", 2700, 2050, city, 0},
        {"the water alone", 8000, 8000, 0, 0},
    };
    for (const auto& probe : probes) {
        EXPECT_EQ(grid.At(probe.x, probe.y), probe.at) << probe.where;
        EXPECT_EQ(grid.PictureAt(probe.x, probe.y), probe.pictureAt) << probe.where;
    }
}

}  // namespace
}  // namespace quorvel::viewer
