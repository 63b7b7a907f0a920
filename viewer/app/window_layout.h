#pragma once
// Puts the window's controls where the core's layout rules say, after a
// resize of the window.

#include "viewer/app/window_controls.h"
#include "viewer/core/layout.h"

namespace quorvel::viewer::app {

// Moves and sizes the controls the layout names; a control or a side the
// layout leaves out keeps its place.
void ApplyLayout(const Controls& controls, const WindowLayout& layout);

}  // namespace quorvel::viewer::app
