#pragma once
// The layers' switches, apart from the layer table: the state holds them, and
// the table's drawers take the state, so the state must not need the table.

#include <cstdint>

namespace quorvel::viewer {

// Each 0 (off) or 1 (on). The map's six switches live for the run: start-up
// and "Clear all" set them to 0. The view's aids after them are the user's
// settings, kept in config.ini.
struct LayerSwitches {
    std::int16_t ShowGrid = 0;
    std::int16_t ShowTerrain = 0;
    std::int16_t ShowWater = 0;
    std::int16_t ShowAirfields = 0;
    std::int16_t ShowObjects = 0;
    std::int16_t ShowCities = 0;
    std::int16_t ShowRangeRings = 0;
    std::int16_t ShowScaleBar = 0;
};

}  // namespace quorvel::viewer
