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
    EXPECT_EQ(keys, (std::vector<std::string_view>{
                        "BW",  "BY",  "BE",  "BB",  "HB",        "HH",      "HE", "MV",
                        "NI",  "NW",  "RP",  "SL",  "SN",        "ST",      "SH", "TH",
                        "VD1", "VD2", "VD3", "VD4", "Havelflug", "VDBremen"}));
}

TEST(AreaCatalogue, StatesCarryBaseNameMapImageAndNumberedIndicator) {
    for (std::size_t area = 0; area < kStateCount; ++area) {
        const AreaRow& row = AreaCatalogue[area];
        EXPECT_EQ(row.kind, AreaKind::State);
        EXPECT_FALSE(row.baseName.empty());
        EXPECT_EQ(std::string(row.mapImage), "Img" + std::string(row.key));
        EXPECT_EQ(std::string(row.indicator), "Image" + std::to_string(area + 1));
        EXPECT_FALSE(IsAddon(area));
    }
    EXPECT_EQ(AreaCatalogue[0].baseName, "Baden-Wuerttemberg");
    EXPECT_EQ(AreaCatalogue[15].baseName, "Thueringen");
}

TEST(AreaCatalogue, AddonsCarryTheirControls) {
    struct Expected {
        std::string_view key, caption, label, indicator, textBox, button;
    };
    const Expected expected[] = {
        {"VD1", "Valdora 1", "LblVD1", "ImgVD1", "txtVD1", "Command1"},
        {"VD2", "Valdora 2", "LblVD2", "ImgVD2", "txtVD2", "Command2"},
        {"VD3", "Valdora 3", "LblVD3", "ImgVD3", "txtVD3", "Command3"},
        {"VD4", "Valdora 4", "lblVD4", "ImgVD4", "txtVD4", "Command4"},
        {"Havelflug", "Havelflug 2006", "lblHavelflug", "ImgHavelflug", "txtHavelflug", "Command5"},
        {"VDBremen", "Valdora Bremen", "lblVDBremen", "ImgVDBremen", "txtVDBremen", "Command6"},
    };
    for (std::size_t i = 0; i < kAddonCount; ++i) {
        const std::size_t area = kStateCount + i;
        const AreaRow& row = AreaCatalogue[area];
        EXPECT_EQ(row.kind, AreaKind::Addon);
        EXPECT_TRUE(IsAddon(area));
        EXPECT_EQ(AddonNumber(area), i);
        EXPECT_EQ(AreaIndex(expected[i].key), area);
        EXPECT_EQ(row.caption, expected[i].caption);
        EXPECT_EQ(row.label, expected[i].label);
        EXPECT_EQ(row.indicator, expected[i].indicator);
        EXPECT_EQ(row.textBox, expected[i].textBox);
        EXPECT_EQ(row.chooserButton, expected[i].button);
    }
}

TEST(AreaCatalogue, IndexOfAnUnknownOrMiscasedKeyIsNone) {
    EXPECT_FALSE(AreaIndex("XX").has_value());
    EXPECT_FALSE(AreaIndex("by").has_value());
    EXPECT_EQ(AreaIndex("BY"), 1u);
}

}  // namespace
}  // namespace quorvel::manager
