#include "viewer/core/layer_toggle.h"

#include "viewer/core/canvas.h"
#include "viewer/core/map_layers.h"
#include "viewer/core/picture_paths.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

std::int16_t& LayerSwitch(LayerSwitches& flags, Layer layer) {
    switch (layer) {
        case Layer::Grid:
            return flags.ShowGrid;
        case Layer::Water:
            return flags.ShowWater;
        case Layer::Airfields:
            return flags.ShowAirfields;
        case Layer::Objects:
            return flags.ShowObjects;
        case Layer::Cities:
            break;
    }
    return flags.ShowCities;
}

RedrawOrder LayerOrder(Layer layer) {
    return layer == Layer::Cities || layer == Layer::Airfields ? RedrawOrder::A : RedrawOrder::B;
}

void ToggleLayer(ViewerState& state, Layer layer) {
    std::int16_t& shown = LayerSwitch(state.LayerFlags, layer);
    if (shown == 0) {
        SwitchLayerOn(state, layer);
        return;
    }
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
