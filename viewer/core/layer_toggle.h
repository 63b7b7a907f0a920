#pragma once
// Each layer switched on and off on its own: a layer command on a layer that
// is on switches it off and redraws the rest.

#include "viewer/core/redraw.h"

namespace quorvel::viewer {

struct ViewerState;
class PictureLoader;

// On when off (SwitchLayerOn), else off and RedrawLayers in the layer's order.
void ToggleLayer(ViewerState& state, Layer layer);

// The terrain picture when the plain map is shown (ShowTerrainPicture), else
// the plain map of the zoom step again. The markers stay.
void ToggleTerrain(ViewerState& state, PictureLoader& pictures);

}  // namespace quorvel::viewer
