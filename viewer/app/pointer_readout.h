#pragma once
// Timer1's read-out: the pointer's latitude and longitude in the design's
// labels (label4, Label6), nothing until it has been over the map, and its
// distance and bearing from the aircraft in the status line, shown only
// between two known ends: the aircraft while it is read, and the pointer
// once it has been over the map.

#include "viewer/app/window_controls.h"

namespace quorvel::viewer {
struct ViewerState;
struct MovingMapState;
}  // namespace quorvel::viewer

namespace quorvel::viewer::app {

class StatusLine;

void ShowPointerReadout(const ViewerState& state, const MovingMapState& moving,
                        const Controls& controls, StatusLine& statusLine);

}  // namespace quorvel::viewer::app
