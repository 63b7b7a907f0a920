#include "viewer/core/layers/legend.h"

#include <string_view>

namespace quorvel::viewer {
namespace {

// programFolder + "/data/Legend_" + piece + "_de.gif" (or "_en.gif").
std::string PiecePath(const std::string& programFolder, std::string_view piece, Language language) {
    return programFolder + "/data/Legend_" + std::string(piece) +
           (language == Language::German ? "_de.gif" : "_en.gif");
}

}  // namespace

Legend LegendFor(const LayerSwitches& layers, Language language, const std::string& programFolder) {
    const std::string background = layers.ShowTerrain == 1 ? "_terrain" : "_normal";
    Legend legend;
    const auto map = [&](const std::string& piece) {
        legend.MapEntries.push_back(PiecePath(programFolder, piece, language));
    };
    map("germany" + background);
    map("abroad" + background);
    map("water" + background);
    map(layers.ShowWater == 1 ? "river_overlay" : "river" + background);
    map("border" + background);
    map("state" + background);
    if (layers.ShowGrid == 1) {
        map("grid");
    }
    const auto markers = [&](std::int16_t layer, std::string_view group) {
        if (layer == 1) {
            legend.MarkerGroups.push_back(PiecePath(programFolder, group, language));
        }
    };
    markers(layers.ShowObjects, "obstacles");
    markers(layers.ShowAirfields, "airfields");
    markers(layers.ShowCities, "cities");
    return legend;
}

}  // namespace quorvel::viewer
