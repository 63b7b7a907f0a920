#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "manager/app/images_folder.h"
#include "manager/app/window_layout.h"
#include "manager/core/catalogue.h"
#include "manager/core/outline_hit.h"

namespace quorvel::manager::app {
namespace {

// Every picture opaque over its whole rectangle, one mask pixel per pixel.
OpaqueMask Solid(int width, int height) {
    return {width, height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), std::uint8_t{1})};
}

std::vector<StackedOutline> SolidStatesInTwips() {
    std::vector<StackedOutline> outlines;
    for (const StatePlace& p : kStatePlaces) {
        outlines.push_back({p.map.left, p.map.top, p.map.width, p.map.height, p.stack,
                            Solid(Px(p.map.width), Px(p.map.height))});
    }
    return outlines;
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

// Where every picture is opaque, the stack of rectangles decides.
TEST(AppClickRouting, TopmostSolidPictureTakesTheClick) {
    const auto outlines = SolidStatesInTwips();
    for (const RoutingCase& c : kRoutingCases) {
        const auto hit = OutlineAt(outlines, c.x, c.y);
        if (c.expectedKey.empty()) {
            EXPECT_FALSE(hit.has_value()) << c.what;
        } else {
            ASSERT_TRUE(hit.has_value()) << c.what;
            EXPECT_EQ(AreaCatalogue[*hit].key, c.expectedKey) << c.what;
        }
    }
}

TEST(AppClickRouting, StackOrderNotListOrderDecides) {
    const StackedOutline under{0, 0, 100, 100, 2, Solid(1, 1)};
    const StackedOutline over{10, 10, 10, 10, 1, Solid(1, 1)};
    const std::vector<StackedOutline> a{under, over};
    const std::vector<StackedOutline> b{over, under};
    EXPECT_EQ(OutlineAt(a, 15, 15), 1u);
    EXPECT_EQ(OutlineAt(b, 15, 15), 0u);
    EXPECT_EQ(OutlineAt(a, 20, 20), 0u) << "right and bottom edges lie outside";
}

TEST(AppImagesFolder, FollowsTheProgramFolder) {
    EXPECT_EQ(ImagesFolderFor("C:\\Games\\Manager", '\\'), "C:\\Games\\Manager\\Images\\");
    EXPECT_EQ(ImagesFolderFor("D:\\", '\\'), "D:\\Images\\") << "a drive root keeps one separator";
    EXPECT_EQ(ImagesFolderFor("/opt/quorvel", '/'), "/opt/quorvel/Images/");
    EXPECT_EQ(ImagesFolderFor("/", '/'), "/Images/");
}

}  // namespace
}  // namespace quorvel::manager::app
