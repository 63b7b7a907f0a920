#pragma once
// How many symbols (obstacle and airfield pictures) a name's place would
// cover, for a hundred thousand symbols and every place of every city: each
// symbol is kept once, in the cell of its top-left corner, in one array, and
// a place looks only at the cells from which a symbol can reach it.

#include <cstddef>
#include <span>
#include <vector>

#include "viewer/core/marker_pool.h"

namespace quorvel::viewer {

class SymbolCounter {
  public:
    SymbolCounter(std::span<const TwipRect> symbols, TwipSize canvas);

    // The symbols that share more than an edge with place, counted up to
    // most (and no further: in a cluster of obstacles, where every place
    // covers some, telling three from five isn't worth the time).
    int Under(const TwipRect& place, int most) const;

  private:
    int Column(double x) const;
    int Row(double y) const;
    std::size_t Index(int row, int column) const;

    int columns_;
    int rows_;
    TwipSize reach_;                   // the largest symbol
    std::vector<std::size_t> starts_;  // by cell, where its symbols start in rects_; then the end
    std::vector<TwipRect> rects_;
};

}  // namespace quorvel::viewer
