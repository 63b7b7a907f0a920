/*
 * Picks which stacked picture takes a click. OutlineAt scans every outline and keeps the one with
 * the lowest stack number whose rectangle holds the point and whose mask is opaque there. Holds
 * stretches the mask over the rectangle to turn a twip offset into a mask cell, and OpaqueMask::At
 * reads that cell.
 */
#include "manager/core/outline_hit.h"

namespace quorvel::manager {

namespace {

bool Holds(const StackedOutline& o, int x, int y) {
    if (x < o.left || x >= o.left + o.width || y < o.top || y >= o.top + o.height) {
        return false;
    }
    // The offset is scaled in 64 bits so the product can't overflow int. For example, offset 150
    // into a width of 300, with a 40-cell mask, gives column 20.
    const auto column = static_cast<std::int64_t>(x - o.left) * o.mask.width / o.width;
    const auto row = static_cast<std::int64_t>(y - o.top) * o.mask.height / o.height;
    return o.mask.At(static_cast<int>(column), static_cast<int>(row));
}

}  // namespace

bool OpaqueMask::At(int column, int row) const {
    if (column < 0 || column >= width || row < 0 || row >= height) {
        return false;
    }
    const auto cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(column);
    // A vector shorter than width * height reads as transparent past its end.
    return cell < opaque.size() && opaque[cell] != 0;
}

std::optional<std::size_t> OutlineAt(std::span<const StackedOutline> outlines, int x, int y) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        // The stack comparison runs before Holds, so only outlines that would beat the current
        // pick are tested. Because the comparison is strict, equal stack numbers keep the earlier
        // index.
        if ((!found || outlines[i].stack < outlines[*found].stack) && Holds(outlines[i], x, y)) {
            found = i;
        }
    }
    return found;
}

}  // namespace quorvel::manager
