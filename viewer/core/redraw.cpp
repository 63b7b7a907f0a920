/*
 * Rebuilds the map's markers in one fixed pass: clear the marker pool, update the scroll ranges,
 * then run the drawers with the grid first, the water last and the three database layers between
 * them in one of two orders. Switching a layer on sets its flag in the viewer state and then runs
 * that pass. Cities and airfields redraw with cities on top; objects, grid and water redraw with
 * objects on top.
 */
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

void SwitchLayerOn(ViewerState& state, Layer layer) {
    LayerSwitches& flags = state.LayerFlags;
    switch (layer) {
        case Layer::Cities:
            flags.ShowCities = 1;
            RedrawLayers(state, RedrawOrder::CitiesOnTop);
            return;
        case Layer::Airfields:
            flags.ShowAirfields = 1;
            RedrawLayers(state, RedrawOrder::CitiesOnTop);
            return;
        case Layer::Objects:
            flags.ShowObjects = 1;
            break;
        case Layer::Grid:
            flags.ShowGrid = 1;
            break;
        case Layer::Water:
            flags.ShowWater = 1;
            break;
    }
    RedrawLayers(state, RedrawOrder::ObjectsOnTop);
}

}  // namespace quorvel::viewer
