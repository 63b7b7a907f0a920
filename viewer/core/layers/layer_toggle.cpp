/*
 * Runs the layer commands, choosing by the row's Kind. Marker layers refill the pool through
 * RedrawLayers, the terrain swaps the canvas picture, and painted layers only flip their switch so
 * the window can repaint them.
 */
#include "viewer/core/layers/layer_toggle.h"

#include "viewer/core/layers/map_layers.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/view/canvas.h"
#include "viewer/core/view/picture_paths.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

void ToggleLayer(ViewerState& state, Layer layer) {
    std::int16_t& shown = LayerSwitch(state.LayerFlags, layer);
    if (shown == 0) {
        SwitchLayerOn(state, layer);
        return;
    }
    // The switch is zeroed before RedrawLayers, so this layer's drawer returns early while the
    // layers still on refill the pool.
    shown = 0;
    RedrawLayers(state, RowOf(layer).CommandOrder);
}

void ToggleTerrain(ViewerState& state, PictureLoader& pictures) {
    if (state.LayerFlags.ShowTerrain == 0) {
        ShowTerrainPicture(state, pictures);
        return;
    }
    // Only the canvas picture changes here; the marker pool keeps what it holds.
    state.LayerFlags.ShowTerrain = 0;
    LoadCanvasPicture(state, pictures,
                      MapPicturePath(state.ProgramFolder, state.ZoomLevel, MapPicture::Plain));
}

void LayerCommand(ViewerState& state, PictureLoader& pictures, Layer layer) {
    switch (RowOf(layer).Kind) {
        case LayerKind::Markers:
            ToggleLayer(state, layer);
            return;
        case LayerKind::MapPicture:
            ToggleTerrain(state, pictures);
            return;
        case LayerKind::Painted:
            break;
    }
    std::int16_t& shown = LayerSwitch(state.LayerFlags, layer);
    shown = shown == 0 ? 1 : 0;
}

}  // namespace quorvel::viewer
