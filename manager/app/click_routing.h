#pragma once
// Which of several overlapping rectangles takes a click: the topmost one that
// holds the point. The small states' map pictures lie inside their larger
// neighbours' rectangles and take their own clicks only because of this.

#include <cstddef>
#include <optional>
#include <span>

namespace quorvel::manager::app {

struct StackedRect {
    int left;
    int top;
    int width;
    int height;
    int stack;  // 1 lies on top of 2, and so on
};

// Index of the rectangle with the lowest stack number that holds (x, y); the
// left and top edges belong to a rectangle, the right and bottom ones don't.
std::optional<std::size_t> TopmostAt(std::span<const StackedRect> rects, int x, int y);

}  // namespace quorvel::manager::app
