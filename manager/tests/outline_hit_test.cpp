#include "manager/core/outline_hit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvel::manager {
namespace {

// A mask drawn as text, one string per row: '#' opaque, anything else not.
OpaqueMask Drawn(const std::vector<std::string>& rows) {
    OpaqueMask mask{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows) {
        for (const char c : row) {
            mask.opaque.push_back(c == '#' ? 1 : 0);
        }
    }
    return mask;
}

// Two pictures of 4 x 4 pixels at 15 twips a pixel, the lower one a pixel
// further right: "upper" lies on top but is opaque only in its left half, as
// a small state's picture whose corner reaches over its neighbour's land.
//
//   page columns 0 1 2 3 4
//   upper        # # . .
//   lower          # # # #   (its bottom right pixel transparent)
const std::vector<StackedOutline> kNeighbours{
    {0, 0, 60, 60, 1, Drawn({"##..", "##..", "##..", "##.."})},
    {15, 0, 60, 60, 2, Drawn({"####", "####", "####", "###."})},
};

struct HitCase {
    const char* what;
    int x;
    int y;
    std::optional<std::size_t> expected;
};

TEST(OutlineAt, TheOpaquePixelUnderThePointDecides) {
    const HitCase cases[] = {
        {"upper's own land", 5, 5, 0},
        {"both opaque: the stack decides", 20, 20, 0},
        {"upper is transparent here: the click falls through", 35, 20, 1},
        {"lower alone", 65, 20, 1},
        {"lower's transparent corner, outside upper's rectangle", 65, 50, std::nullopt},
        {"left of everything", -1, 5, std::nullopt},
        {"below everything", 5, 60, std::nullopt},
        {"a pixel's last twip still belongs to it", 29, 59, 0},
        {"the first twip of upper's first transparent column", 30, 5, 1},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(OutlineAt(kNeighbours, c.x, c.y), c.expected) << c.what;
    }
}

TEST(OutlineAt, StackNotListOrderDecides) {
    std::vector<StackedOutline> reversed(kNeighbours.rbegin(), kNeighbours.rend());
    EXPECT_EQ(OutlineAt(reversed, 20, 20), 1u);
    reversed[0].stack = 0;
    EXPECT_EQ(OutlineAt(reversed, 20, 20), 0u) << "a lower number lies higher";
}

TEST(OutlineAt, AMaskIsStretchedOverItsRectangle) {
    // Two pixels across a rectangle of 100 twips: each covers 50.
    const std::vector<StackedOutline> wide{{100, 100, 100, 10, 1, Drawn({".#"})}};
    EXPECT_EQ(OutlineAt(wide, 149, 105), std::nullopt);
    EXPECT_EQ(OutlineAt(wide, 150, 105), 0u);
    EXPECT_EQ(OutlineAt(wide, 199, 109), 0u);
    EXPECT_EQ(OutlineAt(wide, 200, 105), std::nullopt);
}

TEST(OutlineAt, APictureWithoutPixelsTakesNoClick) {
    const std::vector<StackedOutline> empty{{0, 0, 60, 60, 1, OpaqueMask{}},
                                            {0, 0, 0, 0, 2, Drawn({"#"})}};
    EXPECT_EQ(OutlineAt(empty, 10, 10), std::nullopt);
    EXPECT_EQ(OutlineAt(empty, 0, 0), std::nullopt);
}

TEST(OpaqueMask, AShortPixelListReadsAsTransparent) {
    const OpaqueMask truncated{2, 2, {1, 1, 1}};
    EXPECT_TRUE(truncated.At(0, 1));
    EXPECT_FALSE(truncated.At(1, 1));
    EXPECT_FALSE(truncated.At(2, 0)) << "beyond the width does not wrap to the next row";
}

}  // namespace
}  // namespace quorvel::manager
