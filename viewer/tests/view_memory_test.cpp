/*
 * Tests the view remembered between runs: the window's frame and state, the zoom step, the map
 * centre and the follow flag, kept in config.ini's "Ansicht" section. Read hands ViewMemoryFrom a
 * lookup over an in-memory map keyed "section/key", so most cases need no file. AWholeView
 * supplies a complete, valid set of entries, and each damage case overwrites one or two of them
 * before reading. The last tests go through the settings store on a real temporary file: a round
 * trip, a write that cannot succeed, and bytes that are no profile text.
 */
#include "viewer/core/config/view_memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "settings/settings.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"
#include "viewer/core/config/config_keys.h"

namespace quorvel::viewer {
namespace {

// A desktop of 1920 x 1040 pixels beside a taskbar.
constexpr TwipRect kScreen{0, 0, 1920 * 15, 1040 * 15};

// config.ini's entries, section and key joined by "/".
using Stored = std::map<std::string, std::string>;

// The lookup gives an empty string for a missing key, so to ViewMemoryFrom an absent entry and an
// empty one are the same; every read is checked against kScreen.
ViewMemory Read(const Stored& stored) {
    return ViewMemoryFrom(
        [&stored](std::string_view section, std::string_view key) {
            // Joining with "/" matches Stored's keys: section "Ansicht" and key "ZoomLevel" find
            // "Ansicht/ZoomLevel".
            const auto found = stored.find(std::string(section) + "/" + std::string(key));
            return found == stored.end() ? std::string() : found->second;
        },
        kScreen);
}

// Each entry is valid, so a case that changes one key sees only that key's effect; the frame 1500,
// 900, 13500 x 12000 lies inside the 28800 x 15600 screen.
Stored AWholeView() {
    return {{"Ansicht/WindowLeft", "1500"},     {"Ansicht/WindowTop", "900"},
            {"Ansicht/WindowWidth", "13500"},   {"Ansicht/WindowHeight", "12000"},
            {"Ansicht/Maximized", "0"},         {"Ansicht/ZoomLevel", "2"},
            {"Ansicht/CentreLatitude", "51.5"}, {"Ansicht/CentreLongitude", "7.25"},
            {"Ansicht/ShowGrid", "1"},          {"Ansicht/ShowTerrain", "0"},
            {"Ansicht/ShowWater", "1"},         {"Ansicht/ShowAirfields", "0"},
            {"Ansicht/ShowObjects", "0"},       {"Ansicht/ShowCities", "1"},
            {"Ansicht/FollowAircraft", "1"}};
}

TEST(ViewMemory, AWholeViewIsReadAsStored) {
    const ViewMemory view = Read(AWholeView());
    ASSERT_TRUE(view.Window);
    EXPECT_DOUBLE_EQ(view.Window->Frame.Left, 1500);
    EXPECT_DOUBLE_EQ(view.Window->Frame.Top, 900);
    EXPECT_DOUBLE_EQ(view.Window->Frame.Width, 13500);
    EXPECT_DOUBLE_EQ(view.Window->Frame.Height, 12000);
    EXPECT_FALSE(view.Window->Maximized);
    EXPECT_EQ(view.ZoomLevel, 2);
    ASSERT_TRUE(view.Centre);
    EXPECT_DOUBLE_EQ(view.Centre->Latitude, 51.5);
    EXPECT_DOUBLE_EQ(view.Centre->Longitude, 7.25);
    EXPECT_EQ(view.FollowAircraft, true);
}

// An empty store gives an empty optional for every remembered field checked here, not defaults.
TEST(ViewMemory, NothingStoredIsNothingRemembered) {
    const ViewMemory view = Read({});
    EXPECT_FALSE(view.Window);
    EXPECT_FALSE(view.ZoomLevel);
    EXPECT_FALSE(view.Centre);
    EXPECT_FALSE(view.FollowAircraft);
}

// A hand-edited or damaged entry: the value is checked and brought into its
// range, or it counts as not remembered.
struct DamageCase {
    const char* name;
    Stored changes;
    // Each case checks only the fields its change can reach; the rest of the view stays as
    // AWholeView stored it.
    std::function<void(const ViewMemory&)> expect;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

const DamageCase kDamageCases[] = {
    {"zoom step 4",
     {{"Ansicht/ZoomLevel", "4"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.ZoomLevel); }},
    {"zoom step 2.5",
     {{"Ansicht/ZoomLevel", "2.5"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.ZoomLevel); }},
    {"zoom step in words",
     {{"Ansicht/ZoomLevel", "zwei"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.ZoomLevel); }},
    {"zoom step with blanks",
     {{"Ansicht/ZoomLevel", " 3 "}},
     [](const ViewMemory& v) { EXPECT_EQ(v.ZoomLevel, 3); }},
    {"centre north of the map",
     {{"Ansicht/CentreLatitude", "60"}},
     [](const ViewMemory& v) { EXPECT_DOUBLE_EQ(v.Centre->Latitude, 55); }},
    {"centre west of the map",
     {{"Ansicht/CentreLongitude", "-170"}},
     [](const ViewMemory& v) { EXPECT_DOUBLE_EQ(v.Centre->Longitude, 6); }},
    {"centre with a comma",
     {{"Ansicht/CentreLatitude", "51,75"}},
     [](const ViewMemory& v) { EXPECT_DOUBLE_EQ(v.Centre->Latitude, 51.75); }},
    {"centre not a number",
     {{"Ansicht/CentreLatitude", "nan"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.Centre); }},
    {"centre beyond doubles",
     {{"Ansicht/CentreLongitude", "1e999"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.Centre); }},
    {"centre with a tail",
     {{"Ansicht/CentreLongitude", "7.25abc"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.Centre); }},
    {"window of no size",
     {{"Ansicht/WindowWidth", "0"}, {"Ansicht/WindowHeight", "-900"}},
     [](const ViewMemory& v) {
         EXPECT_DOUBLE_EQ(v.Window->Frame.Width, kSmallestWindow.Width);
         EXPECT_DOUBLE_EQ(v.Window->Frame.Height, kSmallestWindow.Height);
     }},
    {"window larger than the screen",
     {{"Ansicht/WindowWidth", "1e300"}, {"Ansicht/WindowHeight", "99999999"}},
     [](const ViewMemory& v) {
         // Both sizes are cut to the screen's, 28800 and 15600, and a frame that large fits only
         // at 0, 0.
         EXPECT_DOUBLE_EQ(v.Window->Frame.Width, kScreen.Width);
         EXPECT_DOUBLE_EQ(v.Window->Frame.Height, kScreen.Height);
         EXPECT_DOUBLE_EQ(v.Window->Frame.Left, 0);
         EXPECT_DOUBLE_EQ(v.Window->Frame.Top, 0);
     }},
    {"window off the screen",
     {{"Ansicht/WindowLeft", "-40000"}, {"Ansicht/WindowTop", "90000"}},
     [](const ViewMemory& v) {
         // Left -40000 is raised to the screen's left edge; Top 90000 is lowered until the bottom
         // meets the screen's: 15600 - 12000 = 3600.
         EXPECT_DOUBLE_EQ(v.Window->Frame.Left, 0);
         EXPECT_DOUBLE_EQ(v.Window->Frame.Top, kScreen.Height - 12000);
     }},
    {"window without its height",
     {{"Ansicht/WindowHeight", ""}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.Window); }},
    {"maximized in words",
     {{"Ansicht/Maximized", "ja"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.Window->Maximized); }},
    {"follow in words",
     {{"Ansicht/FollowAircraft", "-1"}},
     [](const ViewMemory& v) { EXPECT_FALSE(v.FollowAircraft); }},
};

class DamageTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTable, IsCheckedOnReading) {
    Stored stored = AWholeView();
    // An empty text replaces the entry rather than removing it, which the lookup in Read then
    // reports like a missing key.
    for (const auto& [key, text] : GetParam().changes) {
        stored[key] = text;
    }
    GetParam().expect(Read(stored));
}

INSTANTIATE_TEST_SUITE_P(Entries, DamageTable, ::testing::ValuesIn(kDamageCases));

// FollowAircraft moved to the view's section: read from the language's
// section, where earlier viewers kept it, only while the view's lacks it.
TEST(ViewMemory, FollowAircraftIsReadFromItsOldPlaceOnlyWhileTheNewOneLacksIt) {
    // With only the old section present, its value is used in either direction.
    EXPECT_EQ(Read({{"Sprache/FollowAircraft", "1"}}).FollowAircraft, true);
    EXPECT_EQ(Read({{"Sprache/FollowAircraft", "0"}}).FollowAircraft, false);
    // Both present: the view's own section wins, even where the old one says the opposite.
    EXPECT_EQ(
        Read({{"Sprache/FollowAircraft", "1"}, {"Ansicht/FollowAircraft", "0"}}).FollowAircraft,
        false);
}

// Through the settings store: what is written is read back, in the view's
// own section, beside the sections of the manager and the language.
TEST(ViewMemory, WrittenToConfigIniAndReadBack) {
    const testkit::TempFolder folder;
    const std::string config = folder.File("config.ini");
    // Sections other than the view's are written first, so the test can see they survive the
    // write.
    testkit::WriteBytes(
        config, "[CONFIG]\r\nBY=1\r\n[Sprache]\r\nLanguage=Deutsch\r\nFollowAircraft=0\r\n");
    ViewMemory view = Read(AWholeView());
    // Six decimals, which must come back as the same text when read through the settings store.
    view.Centre = GeoPoint{50.110922, 8.682127};
    view.Window->Maximized = true;
    ASSERT_TRUE(WriteViewMemory(view, config));
    const ViewMemory back = ReadViewMemory(kScreen, config);
    EXPECT_EQ(ViewMemoryTexts(back), ViewMemoryTexts(view));
    // AWholeView's "1" was written to the view's section, and the old "Sprache" entry with "0" is
    // removed; the check that follows finds only the "none" default there.
    EXPECT_EQ(back.FollowAircraft, true);  // the new place holds it now
    EXPECT_EQ(settings::ReadSetting("Sprache", "FollowAircraft", "none", config), "none");
    EXPECT_EQ(settings::ReadSetting("Ansicht", "CentreLatitude", "", config), "50.110922");
    EXPECT_EQ(settings::ReadSetting("CONFIG", "BY", "", config), "1");
    EXPECT_EQ(settings::ReadSetting("Sprache", "Language", "", config), "Deutsch");
}

TEST(ViewMemory, AConfigThatCantBeWrittenSaysSo) {
    const testkit::TempFolder folder;
    // A plain file stands where a folder is needed, so no config.ini can be created below it and
    // the write must report failure.
    testkit::WriteBytes(folder.File("a file"), "");
    EXPECT_FALSE(WriteViewMemory(Read(AWholeView()), folder.File("a file") + "/config.ini"));
}

// Bytes that are no profile text at all: a view of checked values or none.
TEST(ViewMemory, AGarbledConfigIniGivesAUsableViewOrNone) {
    const testkit::TempFolder folder;
    const std::string config = folder.File("config.ini");
    // Out-of-range and unparsable values, a section header without its closing bracket and a key
    // without "=", followed by every byte value from 0 to 255.
    std::string bytes =
        "[Ansicht]\r\nWindowLeft=\xff\xfe\r\nWindowTop=1e5\r\nWindowWidth=-3\r\n"
        "WindowHeight=12x\r\nZoomLevel=\x01\r\n[Ansicht\r\nCentreLatitude\r\n";
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    testkit::WriteBytes(config, bytes);
    const ViewMemory view = ReadViewMemory(kScreen, config);
    // Whether a window is kept is left open; if one is, it must have at least the smallest size
    // and lie on the screen.
    if (view.Window) {
        const TwipRect& f = view.Window->Frame;
        EXPECT_GE(f.Width, kSmallestWindow.Width);
        EXPECT_GE(f.Left, kScreen.Left);
        EXPECT_LE(f.Left + f.Width, kScreen.Left + kScreen.Width);
        EXPECT_LE(f.Top + f.Height, kScreen.Top + kScreen.Height);
    }
    // Neither entry can be read as a number in its range, so nothing may be remembered for either.
    EXPECT_FALSE(view.ZoomLevel);
    EXPECT_FALSE(view.Centre);
}

}  // namespace
}  // namespace quorvel::viewer
