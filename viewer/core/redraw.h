#pragma once
// The redraw that rebuilds all markers, and the layer commands that run it.

namespace quorvel::viewer {

struct ViewerState;

// Which of the two database layers that overlap most ends on top: cities over
// airfields and objects, or the other way round. Grid first and water last
// either way.
enum class RedrawOrder {
    CitiesOnTop,   // grid, airfields, objects, cities, water
    ObjectsOnTop,  // grid, cities, airfields, objects, water
};

// The drawers of a redraw in the given order: grid, three database layers,
// water.
void DrawLayers(ViewerState& state, RedrawOrder order);

// ClearMarkers, UpdateScrollRanges, then DrawLayers.
void RedrawLayers(ViewerState& state, RedrawOrder order);

enum class Layer { Grid, Water, Airfields, Objects, Cities };

// The layer commands: switches layer on and redraws in the layer's order.
void SwitchLayerOn(ViewerState& state, Layer layer);

}  // namespace quorvel::viewer
