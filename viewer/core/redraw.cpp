#include "viewer/core/redraw.h"

#include "viewer/core/database_layers.h"
#include "viewer/core/map_layers.h"
#include "viewer/core/scroll.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

void DrawLayers(ViewerState& state, RedrawOrder order) {
    DrawGrid(state);
    if (order == RedrawOrder::CitiesOnTop) {
        DrawAirfields(state);
        DrawObjects(state);
        DrawCities(state);
    } else {
        DrawCities(state);
        DrawAirfields(state);
        DrawObjects(state);
    }
    DrawWater(state);
}

void RedrawLayers(ViewerState& state, RedrawOrder order) {
    ClearMarkers(state.MarkerPool);
    UpdateScrollRanges(state);
    DrawLayers(state, order);
}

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
    return layer == Layer::Cities || layer == Layer::Airfields ? RedrawOrder::CitiesOnTop
                                                               : RedrawOrder::ObjectsOnTop;
}

void SwitchLayerOn(ViewerState& state, Layer layer) {
    LayerSwitch(state.LayerFlags, layer) = 1;
    RedrawLayers(state, LayerOrder(layer));
}

}  // namespace quorvel::viewer
