/*
 * Measures how many small squares taken by symbols a place touches. The canvas has two grids:
 * squares of kSymbolSquare twips, which are what is counted, and coarser buckets of kBucket twips,
 * into which the constructor sorts the symbols by their top-left corner. Under maps the place to
 * its squares, scans only the buckets from which a symbol of the largest size could reach them,
 * and marks each of the place's squares that a symbol touches.
 */
#include "viewer/core/symbol_cover.h"

#include <algorithm>
#include <cmath>

#include "viewer/core/rect_grid.h"

namespace quorvel::viewer {
namespace {

// About two symbols across: few to test in each, few buckets to a place.
constexpr double kBucket = 330;

// The squares that a stretch of the canvas touches; empty (last < first)
// where it lies wholly outside the count squares.
struct Squares {
    int first = 0, last = -1;

    // With start 100 and length 50, the squares run from floor(100/60) = 1 to ceil(150/60) - 1 =
    // 2; a stretch from 120 to 180 touches square 2 only, because an end that lies on an edge does
    // not reach the next square.
    Squares(double start, double length, int count) {
        const double from = std::floor(start / kSymbolSquare);
        const double to = std::ceil((start + length) / kSymbolSquare) - 1;
        // A zero length touches nothing, and any part beyond either end of the canvas is clipped.
        if (to >= 0 && from < count && length > 0) {
            first = static_cast<int>(std::max(from, 0.0));
            last = static_cast<int>(std::min(to, count - 1.0));
        }
    }
    Squares(int from, int to) : first(from), last(to) {}

    bool Empty() const { return last < first; }
    int Size() const { return last - first + 1; }
    Squares Within(const Squares& other) const {
        // The overlap of two runs, which is empty where they share no square, so the marking loops
        // then run zero times.
        return {std::max(first, other.first), std::min(last, other.last)};
    }
};

}  // namespace

SymbolCover::SymbolCover(std::span<const TwipRect> symbols, TwipSize canvas)
    : squareColumns_(GridCells(canvas.Width, kSymbolSquare)),
      squareRows_(GridCells(canvas.Height, kSymbolSquare)),
      columns_(GridCells(canvas.Width, kBucket)),
      rows_(GridCells(canvas.Height, kBucket)),
      starts_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0),
      rects_(symbols.size()) {
    for (const TwipRect& symbol : symbols) {
        reach_.Width = std::max(reach_.Width, symbol.Width);
        reach_.Height = std::max(reach_.Height, symbol.Height);
        ++starts_[Index(Row(symbol.Top), Column(symbol.Left)) + 1];
    }
    for (std::size_t bucket = 1; bucket < starts_.size(); ++bucket) {
        starts_[bucket] += starts_[bucket - 1];
    }
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (const TwipRect& symbol : symbols) {
        rects_[next[Index(Row(symbol.Top), Column(symbol.Left))]++] = symbol;
    }
}

std::uint32_t SymbolCover::Under(const TwipRect& place) const {
    const Squares across(place.Left, place.Width, squareColumns_);
    const Squares down(place.Top, place.Height, squareRows_);
    if (across.Empty() || down.Empty()) {
        return 0;
    }
    // The place's squares, marked as the symbols near take them.
    std::vector<bool> taken(static_cast<std::size_t>(across.Size() * down.Size()));
    // The squares' outer edges bound the search, not the place's own edges, because a symbol that
    // touches one of the place's squares counts even where it misses the place itself.
    const double left = across.first * kSymbolSquare, right = (across.last + 1) * kSymbolSquare;
    const double top = down.first * kSymbolSquare, bottom = (down.last + 1) * kSymbolSquare;
    const int lastRow = Row(bottom);
    // A symbol whose corner lies up to reach_ to the left of or above the squares can still reach
    // them.
    const int firstColumn = Column(left - reach_.Width);
    const int lastColumn = Column(right);
    for (int row = Row(top - reach_.Height); row <= lastRow; ++row) {
        // A row's buckets lie side by side in rects_.
        const std::size_t end = starts_[Index(row, lastColumn) + 1];
        for (std::size_t k = starts_[Index(row, firstColumn)]; k < end; ++k) {
            const TwipRect& symbol = rects_[k];
            const Squares shared =
                Squares(symbol.Left, symbol.Width, squareColumns_).Within(across);
            const Squares sharedDown = Squares(symbol.Top, symbol.Height, squareRows_).Within(down);
            for (int r = sharedDown.first; r <= sharedDown.last; ++r) {
                for (int c = shared.first; c <= shared.last; ++c) {
                    taken[static_cast<std::size_t>((r - down.first) * across.Size() +
                                                   (c - across.first))] = true;
                }
            }
        }
    }
    // Three symbols that touch the place's squares {1, 2}, {2} and {3} give 3.
    return static_cast<std::uint32_t>(std::count(taken.begin(), taken.end(), true));
}

int SymbolCover::Column(double x) const {
    return GridCell(x, kBucket, columns_);
}

int SymbolCover::Row(double y) const {
    return GridCell(y, kBucket, rows_);
}

std::size_t SymbolCover::Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
}

}  // namespace quorvel::viewer
