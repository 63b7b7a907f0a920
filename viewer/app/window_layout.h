#pragma once
// Puts the window's controls where the core's layout rules say, after a
// resize of the window.

#include "viewer/app/window_controls.h"
#include "viewer/core/view/layout.h"

namespace quorvel::viewer::app {

// Moves and sizes the controls the layout names; a control or a side the
// layout leaves out keeps its place.
// Then the legend's pieces, moved left where they would reach under the
// vertical scroll bar or past the window's edge.
void ApplyLayout(const Controls& controls, const WindowLayout& layout);

// The legend's pieces inside the map's view, after a layout or a new picture.
void KeepLegendInView(const Controls& controls);

}  // namespace quorvel::viewer::app
