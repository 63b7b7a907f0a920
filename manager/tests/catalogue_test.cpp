/*
 * Checks the fixed area table that the rest of the manager indexes by position: the keys in
 * switching order with the states first and the add-ons after them, the two names of each state,
 * the captions of the add-ons, and the lookup from key to position.
 */
#include "manager/core/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::manager {
namespace {

TEST(AreaCatalogue, KeysAreInSwitchingOrder) {
    std::vector<std::string_view> keys;
    for (const AreaRow& row : AreaCatalogue) {
        keys.push_back(row.key);
    }
    // The whole key list is compared at once, so adding, removing or moving an area fails here as
    // well as shifting every position a caller holds.
    EXPECT_EQ(keys, (std::vector<std::string_view>{
                        "BW",  "BY",  "BE",  "BB",  "HB",        "HH",      "HE", "MV",
                        "NI",  "NW",  "RP",  "SL",  "SN",        "ST",      "SH", "TH",
                        "VD1", "VD2", "VD3", "VD4", "Havelflug", "VDBremen"}));
}

TEST(AreaCatalogue, StatesCarryTheirBaseNameAndTheirOwnName) {
    for (std::size_t area = 0; area < kStateCount; ++area) {
        const AreaRow& row = AreaCatalogue[area];
        EXPECT_EQ(row.kind, AreaKind::State);
        EXPECT_FALSE(row.baseName.empty());
        EXPECT_FALSE(row.name.empty());
        EXPECT_FALSE(IsAddon(area));
    }
    // A state's base name spells umlauts out, while its display name keeps them.
    EXPECT_EQ(AreaCatalogue[0].baseName, "Baden-Wuerttemberg");
    EXPECT_EQ(AreaCatalogue[0].name, "Baden-Württemberg");
    EXPECT_EQ(AreaCatalogue[1].name, "Bayern");
    EXPECT_EQ(AreaCatalogue[15].baseName, "Thueringen");
    EXPECT_EQ(AreaCatalogue[15].name, "Thüringen");
}

TEST(AreaCatalogue, AddonsAreNamedByTheirCaptions) {
    struct Expected {
        std::string_view key, caption;
    };
    const Expected expected[] = {
        {"VD1", "Valdora 1"},
        {"VD2", "Valdora 2"},
        {"VD3", "Valdora 3"},
        {"VD4", "Valdora 4"},
        {"Havelflug", "Havelflug 2006"},
        {"VDBremen", "Valdora Bremen"},
    };
    for (std::size_t i = 0; i < kAddonCount; ++i) {
        const std::size_t area = kStateCount + i;
        const AreaRow& row = AreaCatalogue[area];
        EXPECT_EQ(row.kind, AreaKind::Addon);
        EXPECT_TRUE(IsAddon(area));
        // Add-on numbers count from the first add-on, so VD1 at position kStateCount is add-on 0.
        EXPECT_EQ(AddonNumber(area), i);
        EXPECT_EQ(AreaIndex(expected[i].key), area);
        EXPECT_EQ(row.name, expected[i].caption);
    }
}

TEST(AreaCatalogue, IndexOfAnUnknownOrMiscasedKeyIsNone) {
    EXPECT_FALSE(AreaIndex("XX").has_value());
    // Key lookup matches letter case exactly, and an unknown or miscased key yields an empty
    // optional rather than a position.
    EXPECT_FALSE(AreaIndex("by").has_value());
    EXPECT_EQ(AreaIndex("BY"), 1u);
}

}  // namespace
}  // namespace quorvel::manager
