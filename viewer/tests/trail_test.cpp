#include "viewer/core/aircraft/trail.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvel::viewer {
namespace {

// A flight east along 51 N: position i at 8 + i * step degrees.
GeoPoint Along(int i, double step = 0.001) {
    return GeoPoint{51, 8 + i * step};
}

TEST(Trail, SegmentsAreGeographicSoEveryZoomStepDrawsThemInPlace) {
    Trail trail;
    trail.Add({51, 10.5});
    trail.Add({55, 6});
    trail.Add({47, 15});
    // The second step is a jump (over a degree): two segments.
    for (const double size : {12000.0, 48000.0}) {
        const auto segments = TrailSegments(trail, {size, size});
        ASSERT_EQ(segments.size(), 3u);
        EXPECT_DOUBLE_EQ(segments[0][0].Top, size / 2);
        EXPECT_DOUBLE_EQ(segments[0][0].Left, size / 2);
        EXPECT_DOUBLE_EQ(segments[1][0].Top, 0);
        EXPECT_DOUBLE_EQ(segments[2][0].Left, size);
    }
}

TEST(Trail, StandingStillAddsNothing) {
    Trail trail;
    for (int i = 0; i < 10; ++i) {
        trail.Add({50, 8});
    }
    trail.Add({50, 8.001});
    trail.Add({50, 8.001});
    EXPECT_EQ(trail.Line().size(), 2u);
}

TEST(Trail, JumpBreaksTheLineAfterTheLastRealPosition) {
    Trail trail(64);
    for (int i = 0; i < 5; ++i) {
        trail.Add(Along(i));
    }
    trail.Add({53, 13});  // the simulator put the aircraft elsewhere
    trail.Add({53, 13.001});
    const auto segments = TrailSegments(trail, {9000, 9000});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].size(), 5u);
    EXPECT_EQ(segments[1].size(), 2u);
}

// No positions for a while (the simulator gone): the next one starts a new
// piece, however near, after the last real position, and a break with no
// position after it, or the same position again, changes nothing.
TEST(Trail, BreakStartsANewPieceAtTheNextNewPosition) {
    Trail trail(64);
    for (int i = 0; i < 5; ++i) {
        trail.Add(Along(i));
    }
    trail.Break();
    trail.Break();
    trail.Add(Along(4));  // back where it was: standing still adds nothing
    EXPECT_EQ(trail.Line().size(), 5u);
    trail.Add(Along(6));
    trail.Add(Along(7));
    const auto segments = TrailSegments(trail, {9000, 9000});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].size(), 5u);
    EXPECT_EQ(segments[1].size(), 2u);
}

TEST(Trail, ClearEmptiesTheLineAndStartsFreshSpacing) {
    Trail trail(8);
    for (int i = 0; i < 100; ++i) {
        trail.Add(Along(i));
    }
    ASSERT_GT(trail.Spacing(), 1u);
    trail.Clear();
    EXPECT_TRUE(trail.Line().empty());
    EXPECT_EQ(trail.Spacing(), 1u);
    trail.Add(Along(0));
    trail.Add(Along(1));
    EXPECT_EQ(trail.Stored(), 2u);
}

// The line's end read without copying the line, whether the latest
// position is stored or not, through several thinnings.
TEST(Trail, LastPointsAreTheLinesEnd) {
    Trail trail(8);
    EXPECT_FALSE(trail.Last());
    for (int i = 0; i < 100; ++i) {
        trail.Add(Along(i, 1e-5));
        const auto line = trail.Line();
        ASSERT_DOUBLE_EQ(trail.Last()->Position.Longitude, line.back().Position.Longitude) << i;
        ASSERT_EQ(trail.BeforeLast().has_value(), line.size() > 1) << i;
        if (line.size() > 1) {
            ASSERT_DOUBLE_EQ(trail.BeforeLast()->Position.Longitude,
                             line[line.size() - 2].Position.Longitude)
                << i;
        }
    }
}

struct LongFlightCase {
    std::size_t capacity;
    int positions;
};

class LongFlightTable : public ::testing::TestWithParam<LongFlightCase> {};

// Ten hours at two positions a second fit into a fixed memory, from the
// first position to the latest, in flown order and roughly evenly spaced.
TEST_P(LongFlightTable, BoundedWholeFlightInOrder) {
    const LongFlightCase& c = GetParam();
    Trail trail(c.capacity);
    for (int i = 0; i < c.positions; ++i) {
        trail.Add(Along(i, 1e-5));
        ASSERT_LE(trail.Stored(), c.capacity);
    }
    const auto line = trail.Line();
    ASSERT_GE(line.size(), c.capacity / 2);
    EXPECT_DOUBLE_EQ(line.front().Position.Longitude, Along(0, 1e-5).Longitude);
    EXPECT_DOUBLE_EQ(line.back().Position.Longitude, Along(c.positions - 1, 1e-5).Longitude);
    double widest = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double gap = line[i].Position.Longitude - line[i - 1].Position.Longitude;
        ASSERT_GT(gap, 0);
        widest = std::max(widest, gap);
        EXPECT_FALSE(line[i].StartsSegment);
    }
    // No part of the flight lost: no gap much wider than the spacing kept,
    // and the spacing no coarser than the memory needs.
    EXPECT_LE(widest, (2.0 * static_cast<double>(trail.Spacing()) + 0.5) * 1e-5);
    EXPECT_LE(trail.Spacing(), 4 * static_cast<std::size_t>(c.positions) / c.capacity);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LongFlightTable,
                         ::testing::Values(LongFlightCase{8, 100}, LongFlightCase{64, 1000},
                                           LongFlightCase{kTrailCapacity, 72000}));

TEST(Trail, ThinningKeepsABreakThatFellOnADroppedPoint) {
    Trail trail(8);
    trail.Add(Along(0));
    trail.Add({53, 13});  // a jump: stored as the second point, which thinning drops
    for (int i = 1; i < 40; ++i) {
        trail.Add({53, 13 + i * 0.001});
    }
    ASSERT_GT(trail.Spacing(), 1u);
    const auto segments = TrailSegments(trail, {9000, 9000});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].size(), 1u);
}

}  // namespace
}  // namespace quorvel::viewer
