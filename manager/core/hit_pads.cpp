/*
 * Builds padded hit rectangles around small outlines and resolves a click against the outlines
 * themselves first, then against the pads, so pads take only points that no outline holds.
 */
#include "manager/core/hit_pads.h"

#include <algorithm>
#include <utility>

namespace quorvel::manager {

namespace {

// The start and length of [start, start + length) grown about its middle to
// at least minLength.
std::pair<int, int> Grown(int start, int length, int minLength) {
    if (length >= minLength) {
        return {start, length};
    }
    // The shortfall is split with the odd twip going right or down: start 10, length 3, minLength
    // 8 gives start 8, length 8, covering 8 up to 16.
    return {start - (minLength - length) / 2, minLength};
}

bool Holds(const HitPad& pad, int x, int y) {
    return x >= pad.left && x < pad.left + pad.width && y >= pad.top && y < pad.top + pad.height;
}

}  // namespace

HitPad PadAround(std::size_t index, const StackedOutline& outline, int minSize) {
    const auto [left, width] = Grown(outline.left, outline.width, minSize);
    const auto [top, height] = Grown(outline.top, outline.height, minSize);
    return {index, left, top, width, height};
}

std::optional<std::size_t> OutlineOrPadAt(std::span<const StackedOutline> outlines,
                                          std::span<const HitPad> pads, int x, int y) {
    if (const auto hit = OutlineAt(outlines, x, y)) {
        return hit;
    }
    std::optional<std::size_t> found;
    for (const HitPad& pad : pads) {
        if (pad.outline < outlines.size() && Holds(pad, x, y) &&
            (!found || outlines[pad.outline].stack < outlines[*found].stack)) {
            found = pad.outline;
        }
    }
    return found;
}

}  // namespace quorvel::manager
