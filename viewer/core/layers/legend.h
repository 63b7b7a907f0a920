#pragma once
// The legend that is true for the layers shown. The data folder holds the
// legend in pieces (data/viewer/lib/legend.js makes them): each entry of the
// map in the colours of each background, the water overlay's river, the
// degree grid, and the markers' key group by group. The window shows the
// pieces this rule names: the map's entries side by side where the legend
// strip stands, the markers' groups one below the other where the legend
// picture stands.
//
// The map's entries are those of the background shown (the plain map's
// unless a layer on gives another, as the terrain does), the river as a
// layer on draws it (the water overlay's colour) or else the background's,
// the border and the state lines, then the entries of the layers on; the
// markers' key holds the groups of the layers on, at their places. Each
// layer's part is its row's LegendPiece (layer_table.h).

#include <string>
#include <vector>

#include "viewer/core/language.h"
#include "viewer/core/layers/layer_switches.h"

namespace quorvel::viewer {

struct Legend {
    std::vector<std::string> MapEntries;  // picture files, left to right
    std::vector<std::string>
        MarkerGroups;  // picture files, top to bottom; none while no marker layer is on
};

Legend LegendFor(const LayerSwitches& layers, Language language, const std::string& programFolder);

}  // namespace quorvel::viewer
