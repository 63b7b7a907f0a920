#pragma once
// The window's half of each layer's row (viewer/core/layers/layer_table.h):
// the names of its View menu item and tool button, the button's place in
// the tool bar's row, and for a layer that a painter of its own draws, that
// painter. Every layer of the table has one entry here.

#include <memory>

#include "viewer/app/map_painter.h"
#include "viewer/core/layers/layer_switches.h"

namespace quorvel::viewer::app {

struct LayerControl {
    Layer Id;
    const char* ItemName = nullptr;
    const char* ButtonName = nullptr;  // none: no button
    double ButtonLeft = 0;             // twips
    // A Painted layer's painter, made in the file named after it.
    std::unique_ptr<MapPainter> (*MakePainter)() = nullptr;
};

const LayerControl& ControlOf(Layer layer);

}  // namespace quorvel::viewer::app
