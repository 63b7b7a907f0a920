#pragma once
// How much of the symbols (obstacle and airfield pictures) a name's place
// would cover, asked for every place of every city over as many as a
// hundred thousand symbols. The canvas is cut into squares of kSymbolSquare
// twips; a square is taken where a symbol touches it, and a place's cover is
// the number of taken squares it touches. A place of cover 0 keeps clear of
// every symbol.
//
// A square is one bit: the closest zoom step's canvas takes some 64 KB
// however many symbols lie on it, and no symbol is kept once it has taken
// its squares, so that the names cost next to no memory beside the markers.

#include <cstdint>
#include <span>
#include <vector>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

inline constexpr double kSymbolSquare = 60;  // four pixels

class SymbolCover {
  public:
    // A canvas with no square taken.
    explicit SymbolCover(TwipSize canvas);
    // A canvas with the squares of each of symbols taken.
    SymbolCover(std::span<const TwipRect> symbols, TwipSize canvas);

    // Takes the squares on the canvas that symbol touches.
    void Take(const TwipRect& symbol);

    // The taken squares that place touches.
    std::uint32_t Under(const TwipRect& place) const;

  private:
    std::size_t RowStart(int row) const;

    int columns_;  // of squares
    int rows_;
    std::size_t wordsPerRow_;
    std::vector<std::uint64_t> taken_;  // a bit per square, row by row
};

}  // namespace quorvel::viewer
