/*
 * Checks LegendFor, which turns the layer switches and the language into two ordered lists of
 * picture paths: the base-map key entries and one group per switched-on marker layer. The table
 * cases compare bare file names, and they also check that every map entry sits under the given
 * folder's data directory. The last test runs all 64 switch combinations in both languages against
 * the real package folder and requires each named file to exist on disk.
 */
#include "viewer/core/layers/legend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "testkit/file_bytes.h"

namespace quorvel::viewer {
namespace {

// Keeps what follows the last '/'. A path without a slash gives npos from rfind, and npos + 1
// wraps to 0, so the whole text is kept.
std::vector<std::string> Names(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

// One row: the switches and language fed to LegendFor, and the file names expected back in each
// list.
struct LegendCase {
    const char* name;
    LayerSwitches layers;  // grid, terrain, water, airfields, objects, cities
    Language language;
    // The expected names for MapEntries and MarkerGroups, in order, because the vectors are
    // compared as a whole.
    std::vector<std::string> map, markers;
};

void PrintTo(const LegendCase& c, std::ostream* os) {
    *os << c.name;
}

const LegendCase kCases[] = {
    {"the plain map alone: Germany in the plain map's cream",
     {0, 0, 0, 0, 0, 0},
     Language::English,
     {"Legend_germany_normal_en.gif", "Legend_abroad_normal_en.gif", "Legend_water_normal_en.gif",
      "Legend_river_normal_en.gif", "Legend_border_normal_en.gif", "Legend_state_normal_en.gif"},
     {}},
    {"terrain on: its colours",
     {0, 1, 0, 0, 0, 0},
     Language::German,
     {"Legend_germany_terrain_de.gif", "Legend_abroad_terrain_de.gif",
      "Legend_water_terrain_de.gif", "Legend_river_terrain_de.gif", "Legend_border_terrain_de.gif",
      "Legend_state_terrain_de.gif"},
     {}},
    {"water and grid on the plain map: the overlay's river, the grid's line",
     {1, 0, 1, 0, 0, 0},
     Language::German,
     {"Legend_germany_normal_de.gif", "Legend_abroad_normal_de.gif", "Legend_water_normal_de.gif",
      "Legend_river_overlay_de.gif", "Legend_border_normal_de.gif", "Legend_state_normal_de.gif",
      "Legend_grid_de.gif"},
     {}},
    {"every marker layer: the key of each, in the toolbar's order",
     {0, 1, 0, 1, 1, 1},
     Language::English,
     {"Legend_germany_terrain_en.gif", "Legend_abroad_terrain_en.gif",
      "Legend_water_terrain_en.gif", "Legend_river_terrain_en.gif", "Legend_border_terrain_en.gif",
      "Legend_state_terrain_en.gif"},
     {"Legend_obstacles_en.gif", "Legend_airfields_en.gif", "Legend_cities_en.gif"}},
    {"cities alone",
     {0, 0, 0, 0, 0, 1},
     Language::German,
     {"Legend_germany_normal_de.gif", "Legend_abroad_normal_de.gif", "Legend_water_normal_de.gif",
      "Legend_river_normal_de.gif", "Legend_border_normal_de.gif", "Legend_state_normal_de.gif"},
     {"Legend_cities_de.gif"}},
};

class LegendTable : public ::testing::TestWithParam<LegendCase> {};

TEST_P(LegendTable, NamesTheEntriesTrueForTheLayers) {
    const LegendCase& c = GetParam();
    // The folder "/q" is only a prefix here; nothing on disk is read.
    const Legend legend = LegendFor(c.layers, c.language, "/q");
    EXPECT_EQ(Names(legend.MapEntries), c.map);
    EXPECT_EQ(Names(legend.MarkerGroups), c.markers);
    for (const std::string& path : legend.MapEntries) {
        // rfind with position 0 can only match at 0, so it tests that the path starts with
        // "/q/data/".
        EXPECT_EQ(path.rfind("/q/data/", 0), 0u) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, LegendTable, ::testing::ValuesIn(kCases));

// The package's data folder holds every piece the rule names, for every
// combination of the six layers, in both languages.
TEST(Legend, ThePackageHoldsEveryPieceOfEveryCombination) {
    const std::string package = QUORVEL_PACKAGE_DATA_DIR;
    // Bit i of bits is the i-th switch in LayerSwitches order, for example 37 = 0b100101 switches
    // on the grid, the water and the cities.
    for (int bits = 0; bits < 64; ++bits) {
        const auto on = [bits](int layer) {
            return static_cast<std::int16_t>((bits >> layer) & 1);
        };
        // Aggregate initialisation fills the six switches in declaration order: grid, terrain,
        // water, airfields, objects, cities.
        const LayerSwitches layers{on(0), on(1), on(2), on(3), on(4), on(5)};
        for (const Language language : {Language::German, Language::English}) {
            const Legend legend = LegendFor(layers, language, package);
            // Both lists are walked through pointers, so neither vector is copied.
            for (const auto* pieces : {&legend.MapEntries, &legend.MarkerGroups}) {
                for (const std::string& path : *pieces) {
                    // The path is printed on failure so the missing file is named.
                    EXPECT_TRUE(std::filesystem::is_regular_file(base::Utf8ToPath(path))) << path;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::viewer
