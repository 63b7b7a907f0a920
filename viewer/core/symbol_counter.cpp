/*
 * Counts the symbol rectangles that overlap a place, keeping them bucketed on a grid of kCell-twip
 * cells. The constructor sorts the symbols into one array by the cell of their top-left corner,
 * and starts_ gives each cell's range in it. Under then scans only the cells from which a symbol
 * as large as the largest could reach the place.
 */
#include "viewer/core/symbol_counter.h"

#include <algorithm>

#include "viewer/core/rect_grid.h"

namespace quorvel::viewer {
namespace {

// About two symbols across: few to test in each, few cells to a place.
constexpr double kCell = 330;

}  // namespace

SymbolCounter::SymbolCounter(std::span<const TwipRect> symbols, TwipSize canvas)
    : columns_(GridCells(canvas.Width, kCell)),
      rows_(GridCells(canvas.Height, kCell)),
      starts_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0),
      rects_(symbols.size()) {
    for (const TwipRect& symbol : symbols) {
        reach_.Width = std::max(reach_.Width, symbol.Width);
        reach_.Height = std::max(reach_.Height, symbol.Height);
        // Each cell's count goes one slot ahead, so the running sum below turns starts_[cell] into
        // the place where that cell's symbols begin.
        ++starts_[Index(Row(symbol.Top), Column(symbol.Left)) + 1];
    }
    for (std::size_t cell = 1; cell < starts_.size(); ++cell) {
        starts_[cell] += starts_[cell - 1];
    }
    // A write cursor for each cell, starting at the cell's start.
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (const TwipRect& symbol : symbols) {
        rects_[next[Index(Row(symbol.Top), Column(symbol.Left))]++] = symbol;
    }
}

int SymbolCounter::Under(const TwipRect& place, int most) const {
    int count = 0;
    const int lastRow = Row(place.Top + place.Height);
    const int firstColumn = Column(place.Left - reach_.Width);
    const int lastColumn = Column(place.Left + place.Width);
    // A symbol's corner can lie up to reach_ above or to the left of the place and still overlap
    // it, so the scan starts that far out.
    for (int row = Row(place.Top - reach_.Height); row <= lastRow; ++row) {
        // A row's cells lie side by side in rects_.
        const std::size_t last = starts_[Index(row, lastColumn) + 1];
        for (std::size_t k = starts_[Index(row, firstColumn)]; k < last; ++k) {
            if (Overlap(place, rects_[k]) && ++count == most) {
                return count;
            }
        }
    }
    return count;
}

int SymbolCounter::Column(double x) const {
    return GridCell(x, kCell, columns_);
}

int SymbolCounter::Row(double y) const {
    return GridCell(y, kCell, rows_);
}

std::size_t SymbolCounter::Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
}

}  // namespace quorvel::viewer
