#pragma once
// How much of the symbols (obstacle and airfield pictures) a name's place
// would cover, asked for every place of every city over as many as a
// hundred thousand symbols. The canvas is cut into squares of kSymbolSquare
// twips; a square is taken where a symbol touches it, and a place's cover is
// the number of taken squares it touches. A place of cover 0 keeps clear of
// every symbol.
//
// Each symbol is kept once, in the bucket of its top-left corner, in one
// array; a place looks only at the buckets from which a symbol can reach its
// squares, so that building the cover costs little more than the symbols,
// whatever the size of the canvas at the closest zoom step.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "viewer/core/marker_pool.h"

namespace quorvel::viewer {

inline constexpr double kSymbolSquare = 60;  // four pixels

class SymbolCover {
  public:
    SymbolCover(std::span<const TwipRect> symbols, TwipSize canvas);

    // The taken squares that place touches.
    std::uint32_t Under(const TwipRect& place) const;

  private:
    int Column(double x) const;
    int Row(double y) const;
    std::size_t Index(int row, int column) const;

    int squareColumns_;
    int squareRows_;
    int columns_;  // of buckets
    int rows_;
    TwipSize reach_;                   // the largest symbol
    std::vector<std::size_t> starts_;  // by bucket, where its symbols start in rects_; then the end
    std::vector<TwipRect> rects_;
};

}  // namespace quorvel::viewer
