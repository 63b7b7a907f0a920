#include "viewer/core/labels/symbol_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace quorvel::viewer {
namespace {

// A square is taken where a symbol touches it; a place's cover is the taken
// squares it touches, as a walk over every square finds them.
TEST(SymbolCover, CountsTheTakenSquaresAPlaceTouches) {
    const TwipSize canvas{6000, 4000};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> at(-300, 6300);
    std::vector<TwipRect> symbols;
    for (int i = 0; i < 60; ++i) {
        symbols.push_back({at(random), at(random) * 2 / 3, 165, 165});
    }
    const SymbolCover cover(symbols, canvas);
    const auto touches = [](const TwipRect& r, int column, int row) {
        const double left = column * kSymbolSquare, top = row * kSymbolSquare;
        return r.Left < left + kSymbolSquare && left < r.Left + r.Width &&
               r.Top < top + kSymbolSquare && top < r.Top + r.Height;
    };
    const int columns = 100, rows = 67;  // the canvas in squares, the last rows' cut short
    std::vector<bool> taken;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            taken.push_back(std::any_of(symbols.begin(), symbols.end(), [&](const TwipRect& s) {
                return touches(s, column, row);
            }));
        }
    }
    for (int i = 0; i < 200; ++i) {
        const TwipRect place{at(random), at(random) * 2 / 3, 1000, 195};
        std::uint32_t expected = 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                expected += taken[static_cast<std::size_t>(row * columns + column)] &&
                                    touches(place, column, row)
                                ? 1
                                : 0;
            }
        }
        EXPECT_EQ(cover.Under(place), expected) << place.Left << ", " << place.Top;
    }
}

// A row of squares is kept in 64-square words: squares either side of a
// word's end are counted apart, and a place across several words counts
// every one of them.
TEST(SymbolCover, CountsSquaresOnEitherSideOfAWordsEnd) {
    SymbolCover cover(TwipSize{200 * kSymbolSquare, 3 * kSymbolSquare});
    cover.Take({63 * kSymbolSquare, 0, 2 * kSymbolSquare, 1});       // squares 63 and 64
    cover.Take({127 * kSymbolSquare + 1, 0, kSymbolSquare - 2, 1});  // square 127 alone
    const auto squares = [](int first, int count) {
        return TwipRect{first * kSymbolSquare, 0, count * kSymbolSquare, 1};
    };
    EXPECT_EQ(cover.Under(squares(0, 63)), 0u);
    EXPECT_EQ(cover.Under(squares(0, 64)), 1u);
    EXPECT_EQ(cover.Under(squares(64, 1)), 1u);
    EXPECT_EQ(cover.Under(squares(65, 62)), 0u);
    EXPECT_EQ(cover.Under(squares(60, 140)), 3u);
    EXPECT_EQ(cover.Under(squares(128, 72)), 0u);
    EXPECT_EQ(cover.Under({0, kSymbolSquare, 200 * kSymbolSquare, 1}), 0u);  // the next row
}

TEST(SymbolCover, APlaceClearOfEverySymbolCoversNothing) {
    const std::vector<TwipRect> symbols{{1000, 1000, 165, 165}};
    const SymbolCover cover(symbols, TwipSize{6000, 4000});
    EXPECT_GT(cover.Under({1100, 1100, 10, 10}), 0u);
    EXPECT_EQ(cover.Under({1300, 1000, 500, 165}), 0u);  // two squares away
    EXPECT_EQ(cover.Under({-900, -900, 500, 500}), 0u);  // off the canvas
    EXPECT_EQ(cover.Under({9000, 9000, 500, 500}), 0u);
    EXPECT_EQ(SymbolCover({}, TwipSize{}).Under({0, 0, 100, 100}), 0u);
}

}  // namespace
}  // namespace quorvel::viewer
