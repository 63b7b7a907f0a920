#pragma once
// The redraw that rebuilds all markers, and the command that switches a
// marker layer on and runs it.

#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer {

struct ViewerState;

// The drawers of the layer table in the order's steps 3 to 7: grid, three
// database layers, water. Each draws only while its switch is on.
void DrawLayers(ViewerState& state, RedrawOrder order);

// ClearMarkers, UpdateScrollRanges, then DrawLayers.
void RedrawLayers(ViewerState& state, RedrawOrder order);

// The command of a layer whose drawer adds markers: its switch on, then
// RedrawLayers in the layer's CommandOrder.
void SwitchLayerOn(ViewerState& state, Layer layer);

}  // namespace quorvel::viewer
