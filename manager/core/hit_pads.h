#pragma once
// Small states are hard to hit: their outlines are a few pixels across. A pad
// around such an outline takes the clicks that no outline takes, so a click
// just beside a small state still reaches it, while a click on a neighbour's
// outline stays the neighbour's.

#include <cstddef>
#include <optional>
#include <span>

#include "manager/core/outline_hit.h"

namespace quorvel::manager {

// A rectangle around one outline, in twips; its left and top edges belong
// to it, its right and bottom ones don't.
struct HitPad {
    std::size_t outline;  // index into the outlines
    int left;
    int top;
    int width;
    int height;
};

// The outline's rectangle grown about its centre to at least minSize twips
// each way; a larger rectangle is kept as it is.
HitPad PadAround(std::size_t index, const StackedOutline& outline, int minSize);

// The outline that OutlineAt finds at (x, y); where none holds the point, the
// outline of the first pad that does, by the outlines' stack.
std::optional<std::size_t> OutlineOrPadAt(std::span<const StackedOutline> outlines,
                                          std::span<const HitPad> pads, int x, int y);

}  // namespace quorvel::manager
