#pragma once
// A uniform grid over the canvas that finds the rectangles (each known by a
// number) near a place without walking them all. Rectangles may be added and
// taken out again; a rectangle off the canvas is kept in the border cells.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

// True when a and b share more than an edge.
inline bool Overlap(const TwipRect& a, const TwipRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// r grown by margin on every side.
inline TwipRect Grown(const TwipRect& r, double margin) {
    return {r.Left - margin, r.Top - margin, r.Width + 2 * margin, r.Height + 2 * margin};
}

// How many cells of the given size cover length (at least one).
inline int GridCells(double length, double cell) {
    return std::max(1, static_cast<int>(std::ceil(length / cell)));
}

// The cell (of count) that holds the place at; a place off the grid falls
// into its first or last cell. Clamped before the conversion, so that a place
// far off the canvas (or not a number) can't overflow an int.
inline int GridCell(double at, double cell, int count) {
    const double index = std::floor(at / cell);
    if (!(index > 0)) {
        return 0;
    }
    return index >= count - 1 ? count - 1 : static_cast<int>(index);
}

class RectGrid {
  public:
    RectGrid(TwipSize canvas, double cell)
        : cell_(cell),
          columns_(GridCells(canvas.Width, cell)),
          rows_(GridCells(canvas.Height, cell)),
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

    void Add(int id, const TwipRect& r) {
        ForCells(r, [id](std::vector<int>& cell) { cell.push_back(id); });
    }

    void Remove(int id, const TwipRect& r) {
        ForCells(r, [id](std::vector<int>& cell) { std::erase(cell, id); });
    }

    // Calls visit(id) for every rectangle whose cells r touches; an id may
    // come more than once.
    template <typename Visit>
    void Near(const TwipRect& r, Visit visit) const {
        for (int row = Row(r.Top), last = Row(r.Top + r.Height); row <= last; ++row) {
            for (int column = Column(r.Left), end = Column(r.Left + r.Width); column <= end;
                 ++column) {
                for (const int id : cells_[Index(row, column)]) {
                    visit(id);
                }
            }
        }
    }

  private:
    template <typename Change>
    void ForCells(const TwipRect& r, Change change) {
        for (int row = Row(r.Top), last = Row(r.Top + r.Height); row <= last; ++row) {
            for (int column = Column(r.Left), end = Column(r.Left + r.Width); column <= end;
                 ++column) {
                change(cells_[Index(row, column)]);
            }
        }
    }

    int Column(double x) const { return GridCell(x, cell_, columns_); }
    int Row(double y) const { return GridCell(y, cell_, rows_); }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    double cell_;
    int columns_;
    int rows_;
    std::vector<std::vector<int>> cells_;
};

}  // namespace quorvel::viewer
