#pragma once
// The layer commands: each layer switched on and off on its own, as its
// kind in the layer table says.

#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer {

struct ViewerState;
class PictureLoader;

// A marker layer: on when off (SwitchLayerOn), else off and RedrawLayers in
// the layer's CommandOrder.
void ToggleLayer(ViewerState& state, Layer layer);

// The terrain picture when the plain map is shown (ShowTerrainPicture), else
// the plain map of the zoom step again. The markers stay.
void ToggleTerrain(ViewerState& state, PictureLoader& pictures);

// The command of any layer: ToggleLayer, ToggleTerrain, or for a painted
// layer its switch flipped (the window paints it again).
void LayerCommand(ViewerState& state, PictureLoader& pictures, Layer layer);

}  // namespace quorvel::viewer
