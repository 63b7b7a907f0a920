/*
 * Maps a Layer to its row in kLayerRows and reaches the layer's switch through that row's member
 * pointer.
 */
#include "viewer/core/layers/layer_table.h"

#include <algorithm>

namespace quorvel::viewer {

const LayerRow& RowOf(Layer layer) {
    // Precondition: every Layer has a row, because the result of the find is dereferenced without
    // checking it.
    return *std::ranges::find(kLayerRows, layer, &LayerRow::Id);
}

std::int16_t& LayerSwitch(LayerSwitches& flags, Layer layer) {
    return flags.*RowOf(layer).Switch;
}

bool LayerOn(const LayerSwitches& flags, Layer layer) {
    return flags.*RowOf(layer).Switch != 0;
}

void SwitchMapLayersOff(LayerSwitches& flags) {
    for (const LayerRow& row : kLayerRows) {
        if (row.Group == LayerGroup::Map) {
            flags.*row.Switch = 0;
        }
    }
}

}  // namespace quorvel::viewer
