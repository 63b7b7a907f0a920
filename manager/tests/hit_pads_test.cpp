#include "manager/core/hit_pads.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorvel::manager {
namespace {

OpaqueMask Solid(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 1)};
}

// A small state of one pixel (15 twips) at x 60..75, y 60..75, on the edge
// of a large neighbour that covers x 0..60 and lies lower in the stack. Its
// pad of 45 twips reaches from 45 to 90 each way: over the neighbour's last
// column and into empty land.
const std::vector<StackedOutline> kSmallBesideLarge{
    {60, 60, 15, 15, 1, Solid(1, 1)},
    {0, 0, 60, 200, 2, Solid(4, 10)},
};

TEST(HitPads, APadIsTheRectangleGrownAboutItsCentreAndNeverShrunk) {
    const HitPad small = PadAround(0, kSmallBesideLarge[0], 45);
    EXPECT_EQ(small.left, 45);
    EXPECT_EQ(small.top, 45);
    EXPECT_EQ(small.width, 45);
    EXPECT_EQ(small.height, 45);
    const HitPad large = PadAround(1, kSmallBesideLarge[1], 45);
    EXPECT_EQ(large.width, 60) << "wide enough already";
    EXPECT_EQ(large.height, 200);
    EXPECT_EQ(large.left, 0);
}

struct PadCase {
    const char* what;
    int x;
    int y;
    std::optional<std::size_t> expected;
};

TEST(HitPads, APadTakesOnlyWhatNoOutlineTakes) {
    const std::vector<HitPad> pads{PadAround(0, kSmallBesideLarge[0], 45)};
    const PadCase cases[] = {
        {"the small state itself", 65, 65, 0},
        {"empty land right of it, inside the pad", 85, 65, 0},
        {"empty land below it, inside the pad", 65, 89, 0},
        {"the neighbour's land inside the pad stays the neighbour's", 50, 65, 1},
        {"the pad's right edge lies outside", 90, 65, std::nullopt},
        {"empty land beyond the pad", 100, 100, std::nullopt},
    };
    for (const PadCase& c : cases) {
        EXPECT_EQ(OutlineOrPadAt(kSmallBesideLarge, pads, c.x, c.y), c.expected) << c.what;
    }
    EXPECT_EQ(OutlineOrPadAt(kSmallBesideLarge, {}, 85, 65), std::nullopt) << "without pads";
}

TEST(HitPads, WhereTwoPadsOverlapTheStackDecides) {
    const std::vector<StackedOutline> twins{
        {0, 0, 15, 15, 2, Solid(1, 1)},
        {30, 0, 15, 15, 1, Solid(1, 1)},
    };
    const std::vector<HitPad> pads{PadAround(0, twins[0], 60), PadAround(1, twins[1], 60)};
    EXPECT_EQ(OutlineOrPadAt(twins, pads, 22, 5), 1u);
    std::vector<HitPad> reversed(pads.rbegin(), pads.rend());
    EXPECT_EQ(OutlineOrPadAt(twins, reversed, 22, 5), 1u) << "not the order of the pads";
}

}  // namespace
}  // namespace quorvel::manager
