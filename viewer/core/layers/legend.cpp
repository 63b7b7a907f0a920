/*
 * Builds the legend's picture paths from the layer switches. First the six map entries, using the
 * background suffix and river piece of the first layer on with that role. Then the MapEntry pieces
 * of the layers on, in table order. Last, the marker groups of the layers on, sorted by their
 * Place.
 */
#include "viewer/core/layers/legend.h"

#include <algorithm>
#include <string_view>

#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer {
namespace {

// programFolder + "/data/Legend_" + piece + "_de.gif" (or "_en.gif").
std::string PiecePath(const std::string& programFolder, std::string_view piece, Language language) {
    return programFolder + "/data/Legend_" + std::string(piece) +
           (language == Language::German ? "_de.gif" : "_en.gif");
}

// The piece that the first layer on with role gives, or otherwise.
std::string_view PieceOn(const LayerSwitches& layers, LegendRole role, std::string_view otherwise) {
    for (const LayerRow& row : kLayerRows) {
        if (row.Legend.Role == role && layers.*row.Switch == 1) {
            return row.Legend.Piece;
        }
    }
    return otherwise;
}

}  // namespace

Legend LegendFor(const LayerSwitches& layers, Language language, const std::string& programFolder) {
    // Example: with terrain on, background is "_terrain" and the first entry is programFolder +
    // "/data/Legend_germany_terrain_de.gif". With no Background layer on, it is
    // "Legend_germany_normal_de.gif".
    const std::string background(PieceOn(layers, LegendRole::Background, "_normal"));
    Legend legend;
    const auto map = [&](const std::string& piece) {
        legend.MapEntries.push_back(PiecePath(programFolder, piece, language));
    };
    map("germany" + background);
    map("abroad" + background);
    map("water" + background);
    // With water on, its piece "river_overlay" takes the river's fourth place in the strip;
    // otherwise the river is drawn in the background's colours.
    map(std::string(PieceOn(layers, LegendRole::River, "river" + background)));
    map("border" + background);
    map("state" + background);
    std::vector<const LayerRow*> groups;
    for (const LayerRow& row : kLayerRows) {
        if (layers.*row.Switch != 1) {
            continue;
        }
        if (row.Legend.Role == LegendRole::MapEntry) {
            map(std::string(row.Legend.Piece));
        } else if (row.Legend.Role == LegendRole::MarkerGroup) {
            groups.push_back(&row);
        }
    }
    // The rows come in View menu order; sorting by Place turns that into the key's top-to-bottom
    // order, obstacles 1, airfields 2, cities 3.
    std::ranges::sort(groups, {}, [](const LayerRow* row) { return row->Legend.Place; });
    for (const LayerRow* row : groups) {
        legend.MarkerGroups.push_back(PiecePath(programFolder, row->Legend.Piece, language));
    }
    return legend;
}

}  // namespace quorvel::viewer
