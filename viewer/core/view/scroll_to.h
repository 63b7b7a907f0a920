#pragma once
// Moving the view other than by a scroll bar (a drag, a zoom that keeps its
// place, following the aircraft): the wanted place of the canvas inside the
// viewport, brought into the scroll bars' ranges and set through them.

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct ViewerState;

// Puts the canvas's top-left corner at place (twips in the viewport, so zero
// or negative) as near as the bars' ranges allow. True when a bar moved.
bool ScrollCanvasTo(ViewerState& state, MapPoint place);

// Moves the map's content by down, across twips, as a drag does.
bool PanBy(ViewerState& state, double down, double across);

}  // namespace quorvel::viewer
