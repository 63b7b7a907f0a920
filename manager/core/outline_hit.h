#pragma once
// Which of the stacked state pictures takes a click: the topmost one whose
// outline (its opaque pixels) holds the point. The pictures' rectangles
// overlap widely, so a rectangle alone would hand a neighbour's clicks to
// whichever state lies higher in the stack; a point outside every outline
// goes to no state.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel::manager {

// Which pixels of a picture are opaque, row by row from the top left.
struct OpaqueMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> opaque;  // width * height, 1 where opaque

    bool At(int column, int row) const;
};

// A picture placed on its page, in twips; its mask is stretched over the
// rectangle, so a mask of the picture's own pixels needs no scale.
struct StackedOutline {
    int left;
    int top;
    int width;
    int height;
    int stack;  // 1 lies on top of 2, and so on
    OpaqueMask mask;
};

// Index of the outline with the lowest stack number that is opaque at (x, y),
// a point in twips; the left and top edges of a rectangle belong to it, the
// right and bottom ones don't.
std::optional<std::size_t> OutlineAt(std::span<const StackedOutline> outlines, int x, int y);

}  // namespace quorvel::manager
