#pragma once
// The three zoom steps: ZoomIn and ZoomOut swap the canvas picture, fit the
// scroll bars and rebuild the markers in the drawers' order
// RedrawOrder::ObjectsOnTop (grid, cities, airfields, objects, water).

namespace quorvel::viewer {

struct ViewerState;
class PictureLoader;

void ZoomIn(ViewerState& state, PictureLoader& pictures);
void ZoomOut(ViewerState& state, PictureLoader& pictures);

}  // namespace quorvel::viewer
