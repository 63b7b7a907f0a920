/*
 * Checks TopmostAt against the state map's rectangles, where among the rectangles holding a point
 * the one with the lowest stack value wins. It also checks how ImagesFolderFor joins a program
 * folder with "Images" and a trailing separator.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "manager/app/click_routing.h"
#include "manager/app/images_folder.h"
#include "manager/app/window_layout.h"
#include "manager/core/catalogue.h"

namespace quorvel::manager::app {
namespace {

// Plain rectangles from kStatePlaces, in twips and without masks; the list of names has no
// rectangle, so it never takes a click.
std::vector<StackedRect> StateRectsInTwips() {
    std::vector<StackedRect> rects;
    for (const StatePlace& p : kStatePlaces) {
        rects.push_back({p.map.left, p.map.top, p.map.width, p.map.height, p.stack});
    }
    return rects;
}

struct RoutingCase {
    const char* what;
    int x;
    int y;
    std::string_view expectedKey;  // empty: no state
};

// Points in twips on the state map page.
const RoutingCase kRoutingCases[] = {
    {"Berlin inside Brandenburg", 3300, 1870, "BE"},
    {"Brandenburg outside Berlin", 3500, 2200, "BB"},
    {"Berlin's top left corner belongs to Berlin", 3210, 1800, "BE"},
    {"just right of Berlin is Brandenburg again", 3420, 1870, "BB"},
    {"Bremen inside Niedersachsen", 1450, 1500, "HB"},
    {"Hamburg where Schleswig-Holstein and Niedersachsen overlap", 1950, 1200, "HH"},
    {"Niedersachsen over Schleswig-Holstein", 1300, 1100, "NI"},
    {"Saarland on top of Rheinland-Pfalz", 600, 3900, "SL"},
    {"Hessen over Thueringen and Bayern", 1800, 3200, "HE"},
    {"Bayern only where nothing lies over it", 3400, 5200, "BY"},
    {"outside every rectangle", 100, 100, ""},
    {"the list of names takes no click", 5000, 2000, ""},
};

TEST(AppClickRouting, TopmostRectangleTakesTheClick) {
    const auto rects = StateRectsInTwips();
    // Each point in twips is looked up; an empty expected key requires no hit at all.
    for (const RoutingCase& c : kRoutingCases) {
        const auto hit = TopmostAt(rects, c.x, c.y);
        if (c.expectedKey.empty()) {
            EXPECT_FALSE(hit.has_value()) << c.what;
        } else {
            ASSERT_TRUE(hit.has_value()) << c.what;
            EXPECT_EQ(AreaCatalogue[*hit].key, c.expectedKey) << c.what;
        }
    }
}

TEST(AppClickRouting, StackOrderNotListOrderDecides) {
    const StackedRect under{0, 0, 100, 100, 2};
    const StackedRect over{10, 10, 10, 10, 1};
    const std::vector<StackedRect> a{under, over};
    const std::vector<StackedRect> b{over, under};
    // The result is an index into the vector: the same small rectangle is 1 in a and 0 in b, and
    // wins in both because its stack value 1 is below 2.
    EXPECT_EQ(TopmostAt(a, 15, 15), 1u);
    EXPECT_EQ(TopmostAt(b, 15, 15), 0u);
    // over spans x and y 10 to 19, so (20, 20) falls outside it and only under holds it.
    EXPECT_EQ(TopmostAt(a, 20, 20), 0u) << "right and bottom edges lie outside";
}

TEST(AppImagesFolder, FollowsTheProgramFolder) {
    EXPECT_EQ(ImagesFolderFor("C:\\Games\\Manager", '\\'), "C:\\Games\\Manager\\Images\\");
    // A folder that already ends with the separator gets no second one.
    EXPECT_EQ(ImagesFolderFor("D:\\", '\\'), "D:\\Images\\") << "a drive root keeps one separator";
    EXPECT_EQ(ImagesFolderFor("/opt/quorvel", '/'), "/opt/quorvel/Images/");
    EXPECT_EQ(ImagesFolderFor("/", '/'), "/Images/");
}

}  // namespace
}  // namespace quorvel::manager::app
