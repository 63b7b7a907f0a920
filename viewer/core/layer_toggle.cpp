/*
 * Flips one layer: one that is off goes to SwitchLayerOn, or ShowTerrainPicture for terrain; one
 * that is on gets switch 0 and the map redrawn without it.
 */
#include "viewer/core/layer_toggle.h"

#include "viewer/core/canvas.h"
#include "viewer/core/map_layers.h"
#include "viewer/core/picture_paths.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

void ToggleLayer(ViewerState& state, Layer layer) {
    std::int16_t& shown = LayerSwitch(state.LayerFlags, layer);
    if (shown == 0) {
        SwitchLayerOn(state, layer);
        return;
    }
    // Cleared before RedrawLayers so that the layer's drawer sees its switch off.
    shown = 0;
    RedrawLayers(state, LayerOrder(layer));
}

void ToggleTerrain(ViewerState& state, PictureLoader& pictures) {
    if (state.LayerFlags.ShowTerrain == 0) {
        ShowTerrainPicture(state, pictures);
        return;
    }
    state.LayerFlags.ShowTerrain = 0;
    LoadCanvasPicture(state, pictures,
                      MapPicturePath(state.ProgramFolder, state.ZoomLevel, MapPicture::Plain));
}

}  // namespace quorvel::viewer
