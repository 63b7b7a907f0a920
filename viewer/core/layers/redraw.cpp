/*
 * Rebuilds every marker on the canvas. RedrawLayers empties the pool, updates the scroll ranges,
 * then runs the layer table's drawers step by step and lays the state view on top. SwitchLayerOn
 * sets a layer's switch before that redraw.
 */
#include "viewer/core/layers/redraw.h"

#include "viewer/core/layers/state_view.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

constexpr int kFirstDrawerStep = 3;
constexpr int kLastDrawerStep = 7;

int StepIn(const LayerRow& row, RedrawOrder order) {
    return order == RedrawOrder::CitiesOnTop ? row.Steps.CitiesOnTop : row.Steps.ObjectsOnTop;
}

}  // namespace

void DrawLayers(ViewerState& state, RedrawOrder order) {
    // Steps form the outer loop and rows the inner one, so a drawer's step number sets which
    // markers lie on top, not its row's place in the table.
    for (int step = kFirstDrawerStep; step <= kLastDrawerStep; ++step) {
        for (const LayerRow& row : kLayerRows) {
            if (row.Draw != nullptr && StepIn(row, order) == step) {
                row.Draw(state);
            }
        }
    }
    // The state view lies on top of the layers until it is left.
    RedrawStateView(state);
}

void RedrawLayers(ViewerState& state, RedrawOrder order) {
    ClearMarkers(state.MarkerPool);
    UpdateScrollRanges(state);
    DrawLayers(state, order);
}

void SwitchLayerOn(ViewerState& state, Layer layer) {
    LayerSwitch(state.LayerFlags, layer) = 1;
    RedrawLayers(state, RowOf(layer).CommandOrder);
}

}  // namespace quorvel::viewer
