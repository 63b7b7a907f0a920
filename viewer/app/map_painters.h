#pragma once
// The canvas's painters, one for each step of Stack (layer_table.h), in its
// order.

#include <memory>
#include <vector>

#include "viewer/app/map_painter.h"

namespace quorvel::viewer::app {

// Bottom first: element i paints step i.
std::vector<std::unique_ptr<MapPainter>> MakeMapPainters();

}  // namespace quorvel::viewer::app
