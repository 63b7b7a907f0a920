/*
 * Buckets every visible marker picture and label into square cells over the canvas, storing
 * 1-based marker numbers per cell. Queries read only the cells an area or point touches, then test
 * the real boxes again from the pool, so the pool must not change while the grid is used. Picture
 * sizes are cached by picture id during construction. Stacking follows PaintedAt, which copies the
 * painter's order.
 */
#include "viewer/core/layers/marker_grid.h"

#include <algorithm>
#include <cmath>

namespace quorvel::viewer {

MarkerGrid::MarkerGrid(const MarkerPoolModel& pool, const PictureSizeOf& sizeOf, TwipSize canvas,
                       double cellTwips)
    : pool_(pool), cell_(cellTwips) {
    // Example: a 12000 x 8000 twip canvas with 1500-twip cells gives 8 columns and 6 rows (8000 /
    // 1500 = 5.33, rounded up); an empty canvas still gets one cell.
    columns_ = std::max(1, static_cast<int>(std::ceil(canvas.Width / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(canvas.Height / cell_)));
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    const auto& markers = pool.Markers();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker& marker = markers[i];
        const int n = static_cast<int>(i) + 1;
        if (marker.Source.Kind == MarkerKind::None) {
            tableless_.push_back(n);
        }
        if (marker.Visible) {
            // A size of -1 means not yet asked, so each picture id is sized once; an empty path or
            // a failed sizing caches 0 x 0.
            if (marker.Picture >= sizes_.size()) {
                sizes_.resize(marker.Picture + 1, TwipSize{-1, -1});
            }
            TwipSize& size = sizes_[marker.Picture];
            if (size.Width < 0) {
                const std::string& path = pool.PicturePath(marker.Picture);
                size = path.empty() ? TwipSize{} : sizeOf(path).value_or(TwipSize{});
            }
            Insert(n, PictureBox(marker));
        }
        // A label is indexed even when its marker's picture is hidden.
        if (const MarkerLabel& label = pool.LabelOf(marker); label.Visible) {
            Insert(n, LabelBox(label));
        }
    }
}

int MarkerGrid::Column(double x) const {
    return std::clamp(static_cast<int>(std::floor(x / cell_)), 0, columns_ - 1);
}

int MarkerGrid::Row(double y) const {
    return std::clamp(static_cast<int>(std::floor(y / cell_)), 0, rows_ - 1);
}

void MarkerGrid::Insert(int n, const Box& box) {
    if (box.right <= 0 || box.bottom <= 0 || box.left >= columns_ * cell_ ||
        box.top >= rows_ * cell_) {
        return;  // wholly off the canvas: never painted, never under the pointer
    }
    // Row and Column clamp, so a box reaching past the canvas lands in the edge cells.
    for (int row = Row(box.top), last = Row(box.bottom); row <= last; ++row) {
        for (int column = Column(box.left), end = Column(box.right); column <= end; ++column) {
            auto& cell = cells_[static_cast<std::size_t>(row * columns_ + column)];
            // A marker's picture and label may share a cell: keep it once.
            if (cell.empty() || cell.back() != n) {
                cell.push_back(n);
            }
        }
    }
}

std::vector<int> MarkerGrid::In(const TwipRect& area) const {
    std::vector<int> found;
    const double right = area.Left + area.Width;
    const double bottom = area.Top + area.Height;
    for (int row = Row(area.Top), last = Row(bottom); row <= last; ++row) {
        for (int column = Column(area.Left), end = Column(right); column <= end; ++column) {
            const auto& cell = cells_[static_cast<std::size_t>(row * columns_ + column)];
            found.insert(found.end(), cell.begin(), cell.end());
        }
    }
    // A marker in several of the cells read appears once per cell; sort and unique keep one copy
    // of each.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // A cell reaches past area: keep only what really overlaps it.
    const Box wanted{area.Left, area.Top, right, bottom};
    std::erase_if(found, [&](int n) {
        const Marker& marker = pool_.At(n);
        const MarkerLabel& label = pool_.LabelOf(marker);
        return !(marker.Visible && PictureBox(marker).Overlaps(wanted)) &&
               !(label.Visible && LabelBox(label).Overlaps(wanted));
    });
    return found;
}

MarkerGrid::Box MarkerGrid::PictureBox(const Marker& marker) const {
    const TwipSize size = PictureSize(marker);
    return {marker.Left, marker.Top, marker.Left + size.Width, marker.Top + size.Height};
}

MarkerGrid::Box MarkerGrid::LabelBox(const MarkerLabel& label) {
    return {label.Left, label.Top, label.Left + label.Width, label.Top + label.Height};
}

TwipSize MarkerGrid::PictureSize(const Marker& marker) const {
    // An id still at -1, or past the cache, belongs to a picture whose markers weren't visible
    // when the grid was built; it counts as 0 x 0.
    return marker.Picture < sizes_.size() && sizes_[marker.Picture].Width >= 0
               ? sizes_[marker.Picture]
               : TwipSize{};
}

int MarkerGrid::At(double x, double y) const {
    return Topmost(x, y, true);
}

int MarkerGrid::PictureAt(double x, double y) const {
    return Topmost(x, y, false);
}

int MarkerGrid::Topmost(double x, double y, bool labels) const {
    // Only the point's own cell is read: every box that holds the point was inserted into that
    // cell.
    const auto& cell = cells_[static_cast<std::size_t>(Row(y) * columns_ + Column(x))];
    int topmost = 0;
    for (const int n : cell) {
        const Marker& marker = pool_.At(n);
        const MarkerLabel& label = pool_.LabelOf(marker);
        const bool holds =
            (marker.Visible && !marker.PictureOnly && PictureBox(marker).Holds(x, y)) ||
            (labels && label.Visible && LabelBox(label).Holds(x, y));
        // Pairs compare first by slot, then by marker number, which orders two cities held back to
        // the same slot.
        if (holds && (topmost == 0 || PaintedAt(n) > PaintedAt(topmost))) {
            topmost = n;
        }
    }
    return topmost;
}

// As the marker painter paints: in the pool's order, but each city's picture
// held back until just before the next marker of no table.
std::pair<int, int> MarkerGrid::PaintedAt(int n) const {
    // Non-city markers take the even slot 2n; a city takes the odd slot just below the next
    // tableless marker, or below Count()+1 when none follows.
    if (pool_.At(n).Source.Kind != MarkerKind::City) {
        return {2 * n, 0};
    }
    const auto next = std::upper_bound(tableless_.begin(), tableless_.end(), n);
    const int before = next == tableless_.end() ? pool_.Count() + 1 : *next;
    // Example: with tableless markers 1 and 9, city 4 gets (17, 4). That is above airfield 8 at
    // (16, 0) and below marker 9 at (18, 0).
    return {2 * before - 1, n};
}

}  // namespace quorvel::viewer
