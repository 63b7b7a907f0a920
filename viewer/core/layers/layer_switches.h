#pragma once
// The layers' switches, apart from the layer table: the state holds them, and
// the table's drawers take the state, so the state must not need the table.

#include <cstdint>

namespace quorvel::viewer {

// The layers, named for the layer table's rows (layer_table.h).
enum class Layer {
    Grid,
    Terrain,
    Cities,
    Airfields,
    Objects,
    Water,
    RangeRings,
    ScaleBar,
    Route,
};

// Each 0 (off) or 1 (on), every one kept in config.ini. The map's six come
// first: "Clear all" sets them to 0; the view's aids after them stay.
struct LayerSwitches {
    std::int16_t ShowGrid = 0;
    std::int16_t ShowTerrain = 0;
    std::int16_t ShowWater = 0;
    std::int16_t ShowAirfields = 0;
    std::int16_t ShowObjects = 0;
    std::int16_t ShowCities = 0;
    std::int16_t ShowRangeRings = 0;
    std::int16_t ShowScaleBar = 0;
    std::int16_t ShowRoute = 0;
};

}  // namespace quorvel::viewer
