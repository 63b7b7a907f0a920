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
// cream for Germany unless the terrain is on), the river in the overlay's
// colour while the water overlay lies on the map, the grid's line while the
// grid is drawn; the markers' key holds the groups of the layers on.

#include <string>
#include <vector>

#include "viewer/core/language.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

struct Legend {
    std::vector<std::string> MapEntries;  // picture files, left to right
    std::vector<std::string>
        MarkerGroups;  // picture files, top to bottom; none while no marker layer is on
};

Legend LegendFor(const LayerSwitches& layers, Language language, const std::string& programFolder);

}  // namespace quorvel::viewer
