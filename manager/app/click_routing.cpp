/*
 * Scans every rectangle once and keeps the hit with the smallest stack; ties keep the earlier
 * index, since the comparison is strict.
 */
#include "manager/app/click_routing.h"

namespace quorvel::manager::app {

namespace {
bool Holds(const StackedRect& r, int x, int y) {
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}
}  // namespace

std::optional<std::size_t> TopmostAt(std::span<const StackedRect> rects, int x, int y) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Example: rects stacked 2 and 1 both hold the point, so index of stack 1 wins.
        if (Holds(rects[i], x, y) && (!found || rects[i].stack < rects[*found].stack)) {
            found = i;
        }
    }
    return found;
}

}  // namespace quorvel::manager::app
