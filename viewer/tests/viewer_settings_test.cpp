/*
 * Checks that the viewer's settings make a round trip through config.ini. Each layer row is
 * written with KeepLayer into the section and key listed in kKeptCases and read back through
 * LoadSettings, and files in the earlier layout are read as stored. The language, the start-up box
 * and the plan file go through their own Keep functions, and a missing file gives the empty start
 * values. Every Keep function reports failure when the file can't be written, and each test works
 * on config.ini in its own TempFolder.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/settings.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"
#include "viewer/core/config/load_settings.h"
#include "viewer/core/config/setting_writes.h"
#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer {
namespace {

// The keys of earlier viewers' config.ini files: a layer row must keep
// reading and writing exactly these, or users lose their layers on update.
struct KeptCase {
    Layer layer;
    const char* section;
    const char* key;
};

// Three rows are kept under Sprache rather than Ansicht, so each row's section has to be checked
// on its own; the parameterized test runs once per row.
constexpr KeptCase kKeptCases[] = {
    {Layer::Grid, "Ansicht", "ShowGrid"},         {Layer::Terrain, "Ansicht", "ShowTerrain"},
    {Layer::Cities, "Ansicht", "ShowCities"},     {Layer::Airfields, "Ansicht", "ShowAirfields"},
    {Layer::Objects, "Ansicht", "ShowObjects"},   {Layer::Water, "Ansicht", "ShowWater"},
    {Layer::RangeRings, "Sprache", "RangeRings"}, {Layer::ScaleBar, "Sprache", "ScaleBar"},
    {Layer::Route, "Sprache", "Route"},
};

class KeptLayer : public ::testing::TestWithParam<KeptCase> {
  protected:
    testkit::TempFolder folder_;
    // Built from folder_, which is declared first and so is constructed before this initializer
    // runs; swapping the two fields would call File on an unbuilt folder.
    std::string config_ = folder_.File("config.ini");
};

TEST_P(KeptLayer, IsWrittenWhereEarlierViewersKeptItAndReadBack) {
    const KeptCase& c = GetParam();
    // Seeds other sections with CRLF lines so the last two checks can show that writing a layer
    // leaves them untouched.
    testkit::WriteBytes(config_, "[CONFIG]\r\nBY=1\r\n[Sprache]\r\nLanguage=Deutsch\r\n");
    LayerSwitches layers;
    LayerSwitch(layers, c.layer) = 1;
    ASSERT_TRUE(KeepLayer(layers, c.layer, config_).ok());
    EXPECT_EQ(settings::ReadSetting(c.section, c.key, "", config_), "1");
    const ViewerSettings back = LoadSettings(config_);
    // Only the written layer may read as on; a write that spilled into another row's key would
    // show here, and the streamed key names that row.
    for (const LayerRow& row : kLayerRows) {
        EXPECT_EQ(LayerOn(back.KeptLayers, row.Id), row.Id == c.layer) << row.Kept.Key;
    }
    // Writing 0 over the stored 1 must change both the raw entry and what LoadSettings reports.
    LayerSwitch(layers, c.layer) = 0;
    ASSERT_TRUE(KeepLayer(layers, c.layer, config_).ok());
    EXPECT_EQ(settings::ReadSetting(c.section, c.key, "", config_), "0");
    EXPECT_FALSE(LayerOn(LoadSettings(config_).KeptLayers, c.layer));
    EXPECT_EQ(settings::ReadSetting("CONFIG", "BY", "", config_), "1");
    EXPECT_EQ(settings::ReadSetting("Sprache", "Language", "", config_), "Deutsch");
}

INSTANTIATE_TEST_SUITE_P(EveryRow, KeptLayer, ::testing::ValuesIn(kKeptCases));

TEST(ViewerSettings, EveryLayerRowIsKeptSomewhere) {
    for (const LayerRow& row : kLayerRows) {
        // The numeric id is streamed because a row with an empty key has nothing else to name it
        // by.
        EXPECT_FALSE(row.Kept.Section.empty() || row.Kept.Key.empty()) << static_cast<int>(row.Id);
    }
}

TEST(ViewerSettings, AConfigOfEarlierViewersIsReadAsStored) {
    const testkit::TempFolder folder;
    const std::string config = folder.File("config.ini");
    // A file in the earlier layout: the key in an unrelated Daten section, a padded " 1 " that
    // still counts as on, the word yes that counts as off, and ShowTerrain left out.
    testkit::WriteBytes(config,
                        "[Sprache]\r\nLanguage=Deutsch\r\nHideStartUpBox=1\r\nScaleBar=1\r\n"
                        "RangeRings=0\r\n[Daten]\r\nSchluessel=geheim\r\n[Ansicht]\r\n"
                        "ShowGrid=1\r\nShowWater= 1 \r\nShowCities=yes\r\nShowObjects=0\r\n");
    const ViewerSettings stored = LoadSettings(config);
    EXPECT_EQ(stored.CipherKey, "geheim");
    EXPECT_EQ(stored.StoredLanguage, "Deutsch");
    EXPECT_TRUE(stored.HideStartUpBox);
    const LayerSwitches& kept = stored.KeptLayers;
    EXPECT_EQ(kept.ShowGrid, 1);
    EXPECT_EQ(kept.ShowWater, 1);
    EXPECT_EQ(kept.ShowCities, 0);  // a layer in words is off
    EXPECT_EQ(kept.ShowObjects, 0);
    EXPECT_EQ(kept.ShowTerrain, 0);
    EXPECT_EQ(kept.ShowScaleBar, 1);
    EXPECT_EQ(kept.ShowRangeRings, 0);
}

TEST(ViewerSettings, NothingStoredIsTheStart) {
    const testkit::TempFolder folder;
    // The file is never created, so LoadSettings must fall back to empty strings and every layer
    // off.
    const ViewerSettings stored = LoadSettings(folder.File("config.ini"));
    EXPECT_EQ(stored.CipherKey, "");
    EXPECT_EQ(stored.StoredLanguage, "");
    EXPECT_FALSE(stored.HideStartUpBox);
    for (const LayerRow& row : kLayerRows) {
        EXPECT_FALSE(LayerOn(stored.KeptLayers, row.Id)) << row.Kept.Key;
    }
}

TEST(ViewerSettings, TheLanguageAndTheStartUpBoxAreWrittenAndReadBack) {
    const testkit::TempFolder folder;
    const std::string config = folder.File("config.ini");
    ASSERT_TRUE(KeepLanguage(Language::German, config).ok());
    ASSERT_TRUE(KeepStartUpBoxHidden(config).ok());
    const ViewerSettings stored = LoadSettings(config);
    EXPECT_EQ(LanguageFromSetting(stored.StoredLanguage), Language::German);
    EXPECT_TRUE(stored.HideStartUpBox);
    ASSERT_TRUE(KeepLanguage(Language::English, config).ok());
    EXPECT_EQ(LanguageFromSetting(LoadSettings(config).StoredLanguage), Language::English);
}

// A user's folder with an umlaut goes through config.ini's code page and
// comes back as it was; closing the plan forgets it.
TEST(ViewerSettings, ThePlanFileIsKeptInTheViewsSectionAndForgotten) {
    const testkit::TempFolder folder;
    const std::string config = folder.File("config.ini");
    const std::string plan = "C:\\Users\\Jürgen\\Flight Simulator Files\\Rundflug.PLN";
    ASSERT_TRUE(KeepPlanFile(plan, config).ok());
    EXPECT_EQ(LoadSettings(config).PlanFile, plan);
    // The raw read confirms the path is stored under Ansicht as FlightPlanFile, not only that
    // LoadSettings returns it.
    EXPECT_EQ(settings::ReadSetting("Ansicht", "FlightPlanFile", "", config), plan);
    ASSERT_TRUE(KeepPlanFile("", config).ok());
    EXPECT_EQ(LoadSettings(config).PlanFile, "");
}

TEST(ViewerSettings, AConfigThatCantBeWrittenSaysSo) {
    const testkit::TempFolder folder;
    testkit::WriteBytes(folder.File("a file"), "");
    // A plain file stands where the folder would be, so config.ini beneath it can never be
    // created.
    const std::string config = folder.File("a file") + "/config.ini";
    LayerSwitches layers;
    layers.ShowGrid = 1;
    EXPECT_FALSE(KeepLayer(layers, Layer::Grid, config).ok());
    EXPECT_FALSE(KeepLanguage(Language::German, config).ok());
    EXPECT_FALSE(KeepStartUpBoxHidden(config).ok());
    EXPECT_FALSE(KeepPlanFile("a.pln", config).ok());
}

}  // namespace
}  // namespace quorvel::viewer
