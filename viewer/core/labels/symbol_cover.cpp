/*
 * Counts the taken squares a place touches, keeping one bit per kSymbolSquare square in rows of
 * 64-bit words. Take ORs bits in and Under popcounts them; both clip a rectangle to runs of
 * squares with Squares, then cut each row's run into word masks with ForWords.
 */
#include "viewer/core/labels/symbol_cover.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "viewer/core/labels/rect_grid.h"

namespace quorvel::viewer {
namespace {

constexpr int kWordBits = 64;

// The squares that a stretch of the canvas touches; empty (last < first)
// where it lies wholly outside the count squares.
struct Squares {
    int first = 0, last = -1;

    Squares(double start, double length, int count) {
        // Squares floor(start/60) to ceil(end/60)-1: start 50, length 70 touches 0 and 1; start
        // 60, length 60 only 1, an end on an edge stopping short. Zero length or a stretch wholly
        // off the canvas stays empty; the rest is clamped.
        const double from = std::floor(start / kSymbolSquare);
        const double to = std::ceil((start + length) / kSymbolSquare) - 1;
        if (to >= 0 && from < count && length > 0) {
            first = static_cast<int>(std::max(from, 0.0));
            last = static_cast<int>(std::min(to, count - 1.0));
        }
    }

    bool Empty() const { return last < first; }
};

// Calls visit(word, mask) for each word of a row that holds squares of
// across, mask marking those squares' bits.
template <typename Visit>
void ForWords(const Squares& across, Visit visit) {
    const int firstWord = across.first / kWordBits, lastWord = across.last / kWordBits;
    for (int word = firstWord; word <= lastWord; ++word) {
        const int low = word == firstWord ? across.first % kWordBits : 0;
        const int high = word == lastWord ? across.last % kWordBits : kWordBits - 1;
        // Bits low to high: the right shift keeps bits 0..high, the left keeps low..63. With first
        // 3 and last 70 that is bits 3..63 of word 0 and 0..6 of word 1.
        const std::uint64_t mask =
            (~std::uint64_t{0} >> (kWordBits - 1 - high)) & (~std::uint64_t{0} << low);
        visit(static_cast<std::size_t>(word), mask);
    }
}

}  // namespace

SymbolCover::SymbolCover(TwipSize canvas)
    : columns_(GridCells(canvas.Width, kSymbolSquare)),
      rows_(GridCells(canvas.Height, kSymbolSquare)),
      wordsPerRow_(static_cast<std::size_t>((columns_ + kWordBits - 1) / kWordBits)),
      taken_(wordsPerRow_ * static_cast<std::size_t>(rows_)) {}

SymbolCover::SymbolCover(std::span<const TwipRect> symbols, TwipSize canvas) : SymbolCover(canvas) {
    for (const TwipRect& symbol : symbols) {
        Take(symbol);
    }
}

void SymbolCover::Take(const TwipRect& symbol) {
    const Squares across(symbol.Left, symbol.Width, columns_);
    const Squares down(symbol.Top, symbol.Height, rows_);
    if (across.Empty() || down.Empty()) {
        return;
    }
    for (int row = down.first; row <= down.last; ++row) {
        const std::size_t start = RowStart(row);
        ForWords(across,
                 [&](std::size_t word, std::uint64_t mask) { taken_[start + word] |= mask; });
    }
}

std::uint32_t SymbolCover::Under(const TwipRect& place) const {
    const Squares across(place.Left, place.Width, columns_);
    const Squares down(place.Top, place.Height, rows_);
    if (across.Empty() || down.Empty()) {
        return 0;
    }
    // Counts squares, not symbols: a square under two symbols counts once.
    std::uint32_t count = 0;
    for (int row = down.first; row <= down.last; ++row) {
        const std::size_t start = RowStart(row);
        ForWords(across, [&](std::size_t word, std::uint64_t mask) {
            count += static_cast<std::uint32_t>(std::popcount(taken_[start + word] & mask));
        });
    }
    return count;
}

std::size_t SymbolCover::RowStart(int row) const {
    return static_cast<std::size_t>(row) * wordsPerRow_;
}

}  // namespace quorvel::viewer
