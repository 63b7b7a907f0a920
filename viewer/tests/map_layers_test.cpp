/*
 * Tests how the grid and water layers fill the marker pool, how the terrain background is swapped,
 * and how ClearLayers resets to the plain map. It also covers the picture path builders, the
 * choice of language from the stored setting and the system locale, and the file lookup that
 * ignores letter case. Most tests start from a 9000×8000 twip canvas under "/quorvel", so each
 * expected marker position can be worked out from the canvas height.
 */
#include "viewer/core/layers/map_layers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "viewer/core/language.h"
#include "viewer/core/layers/database_layers.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/view/picture_paths.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FakePictures;

// Only the program folder and the canvas size are set; every switch, the zoom and the pool keep
// their defaults.
ViewerState CanvasState9000x8000() {
    ViewerState state;
    state.ProgramFolder = "/quorvel";
    state.Picture2.Width = 9000;
    state.Picture2.Height = 8000;
    return state;
}

TEST(DrawGrid, SeventeenMarkersAlongTheEdges) {
    ViewerState state = CanvasState9000x8000();
    state.LayerFlags.ShowGrid = 1;
    DrawGrid(state);
    ASSERT_EQ(MarkerCount(state.MarkerPool), 17);
    // Markers 1 to 8 are latitudes 48 to 55, with Top measured up from the bottom. For n = 1 that
    // gives 8000 − (1 × 1000 + 75) = 6925.
    for (int n = 1; n <= 8; ++n) {
        const Marker& marker = state.MarkerPool.At(n);
        const int latitude = 47 + n;
        // Marker pictures are paths relative to the program folder, unlike the absolute paths of
        // the map pictures.
        EXPECT_EQ(state.MarkerPool.PicturePath(marker), "data/spacer.gif");
        EXPECT_DOUBLE_EQ(marker.Top, 8000 - ((latitude - 47) * 1000.0 + 75));
        EXPECT_EQ(marker.Left, 0);
        EXPECT_TRUE(marker.Visible);
        // The tooltip has two blanks after the colon.
        EXPECT_EQ(marker.ToolTip, "Latitude:  " + std::to_string(latitude) + "°");
    }
    // Markers 9 to 17 are longitudes 7 to 15 along the top edge. For n = 9 that gives Left = (7 −
    // 6) × 1000 − 75 = 925.
    for (int n = 9; n <= 17; ++n) {
        const Marker& marker = state.MarkerPool.At(n);
        const int longitude = n - 2;
        EXPECT_EQ(state.MarkerPool.PicturePath(marker), "data/spacer2.gif");
        EXPECT_EQ(marker.Top, 0);
        EXPECT_DOUBLE_EQ(marker.Left, (longitude - 6) * 1000.0 - 75);
        EXPECT_EQ(marker.ToolTip, "Longitude:  " + std::to_string(longitude) + "°");
        EXPECT_TRUE(marker.Visible);
    }
}

// Switching the grid on a second time must not add a second set of markers.
TEST(DrawGrid, SwitchedOnTwiceStillSeventeen) {
    ViewerState state = CanvasState9000x8000();
    SwitchLayerOn(state, Layer::Grid);
    SwitchLayerOn(state, Layer::Grid);
    EXPECT_EQ(MarkerCount(state.MarkerPool), 17);
}

// With ShowGrid and ShowWater left at 0, both draw calls add nothing.
TEST(DrawGrid, OffDrawsNothing) {
    ViewerState state = CanvasState9000x8000();
    DrawGrid(state);
    DrawWater(state);
    EXPECT_EQ(MarkerCount(state.MarkerPool), 0);
}

// Zoom steps 1 to 3 pick the 25, 50 and 100 overlays; step 4 still places one marker, but with an
// empty picture path.
TEST(DrawWater, OverlayOfTheZoomStepAtTheCorner) {
    const struct {
        std::int16_t zoom;
        const char* picture;
    } cases[] = {
        {1, "data/water_25.gif"}, {2, "data/water_50.gif"}, {3, "data/water_100.gif"}, {4, ""}};
    for (const auto& c : cases) {
        ViewerState state = CanvasState9000x8000();
        state.ZoomLevel = c.zoom;
        state.LayerFlags.ShowWater = 1;
        DrawWater(state);
        ASSERT_EQ(MarkerCount(state.MarkerPool), 1) << c.zoom;
        const Marker& marker = state.MarkerPool.At(1);
        EXPECT_EQ(state.MarkerPool.PicturePath(marker), c.picture);
        EXPECT_EQ(marker.Top, 0);
        EXPECT_EQ(marker.Left, 0);
        EXPECT_TRUE(marker.Visible);
        EXPECT_EQ(marker.ToolTip, "");
    }
}

// The loaded picture's size replaces the canvas width, and the markers drawn before the swap are
// kept.
TEST(ShowTerrainPicture, LoadsTheTerrainMapAndKeepsTheMarkers) {
    ViewerState state = CanvasState9000x8000();
    state.ZoomLevel = 2;
    state.LayerFlags.ShowGrid = 1;
    DrawGrid(state);
    FakePictures pictures;
    pictures.sizes["/quorvel/data/Terrain_50.jpg"] = {20000, 18000};
    ShowTerrainPicture(state, pictures);
    EXPECT_EQ(state.LayerFlags.ShowTerrain, 1);
    EXPECT_EQ(state.Picture2.Picture, "/quorvel/data/Terrain_50.jpg");
    EXPECT_EQ(state.Picture2.Width, 20000);
    EXPECT_EQ(MarkerCount(state.MarkerPool), 17);
}

// With no picture found, the switch is still set, but the picture path and width stay as they
// were.
TEST(ShowTerrainPicture, MissingPictureStillSwitchesTerrainOn) {
    ViewerState state = CanvasState9000x8000();
    state.Picture2.Picture = "/quorvel/data/Normal_25.jpg";
    FakePictures none;
    ShowTerrainPicture(state, none);
    EXPECT_EQ(state.LayerFlags.ShowTerrain, 1);
    EXPECT_EQ(state.Picture2.Picture, "/quorvel/data/Normal_25.jpg");
    EXPECT_EQ(state.Picture2.Width, 9000);
}

// ClearLayers loads the lower-case "normal_50" picture, which is the PlainLowerCase path, keeps
// the zoom step and empties the pool.
TEST(ClearLayers, PlainMapAllSwitchesOffNoMarkersZoomKept) {
    ViewerState state = CanvasState9000x8000();
    state.ZoomLevel = 2;
    FakePictures pictures;
    pictures.sizes["/quorvel/data/Terrain_50.jpg"] = {20000, 18000};
    pictures.sizes["/quorvel/data/normal_50.jpg"] = {20000, 18000};
    ShowTerrainPicture(state, pictures);
    // The six values fill the switches in declaration order, so every layer is on before the grid
    // is drawn.
    state.LayerFlags = {1, 1, 1, 1, 1, 1};
    DrawGrid(state);
    ClearLayers(state, pictures);
    EXPECT_EQ(state.Picture2.Picture, "/quorvel/data/normal_50.jpg");
    // ShowGrid is compared against a default LayerSwitches; the other switches are compared
    // against 0 directly.
    const LayerSwitches off;
    EXPECT_EQ(state.LayerFlags.ShowGrid, off.ShowGrid);
    EXPECT_EQ(state.LayerFlags.ShowTerrain, 0);
    EXPECT_EQ(state.LayerFlags.ShowWater, 0);
    EXPECT_EQ(state.LayerFlags.ShowAirfields, 0);
    EXPECT_EQ(state.LayerFlags.ShowObjects, 0);
    EXPECT_EQ(state.LayerFlags.ShowCities, 0);
    EXPECT_EQ(MarkerCount(state.MarkerPool), 0);
    EXPECT_EQ(state.ZoomLevel, 2);
}

// Step 0 yields an empty path, and object numbers are padded to two digits.
TEST(PicturePaths, MapsOfEveryStep) {
    EXPECT_EQ(MapPicturePath("/p", 1, MapPicture::Plain), "/p/data/Normal_25.jpg");
    EXPECT_EQ(MapPicturePath("/p", 3, MapPicture::Terrain), "/p/data/Terrain_100.jpg");
    EXPECT_EQ(MapPicturePath("/p", 2, MapPicture::PlainLowerCase), "/p/data/normal_50.jpg");
    EXPECT_EQ(MapPicturePath("/p", 0, MapPicture::Plain), "");
    EXPECT_EQ(ObjectPicturePath(3), "data/Object_03.gif");
    EXPECT_EQ(ObjectPicturePath(17), "data/Object_17.gif");
}

TEST(PicturePaths, LegendOfTheLanguage) {
    EXPECT_EQ(LegendPicturePath("/p", Language::German), "/p/data/Legend_de.gif");
    EXPECT_EQ(LegendPicturePath("/p", Language::English), "/p/data/Legend_en.gif");
}

// Only the exact stored text chooses German; the column and the stored text
// go back with the language.
TEST(Language, StoredTextChoosesTheLanguageAndItsColumn) {
    const struct {
        const char* stored;
        Language language;
        const char* column;
    } cases[] = {
        {"Deutsch", Language::German, "Name_d"},  {"English", Language::English, "Name_e"},
        {"deutsch", Language::English, "Name_e"}, {"Deutsch ", Language::English, "Name_e"},
        {"", Language::English, "Name_e"},
    };
    for (const auto& c : cases) {
        // Only the exact text "Deutsch" gives German: a lower-case letter, a trailing blank or an
        // empty text all give English.
        const Language language = LanguageFromSetting(c.stored);
        EXPECT_EQ(language, c.language) << c.stored;
        EXPECT_EQ(NameColumn(language), c.column) << c.stored;
    }
    // Writing a language and reading it back returns the same language.
    for (const Language language : {Language::German, Language::English}) {
        EXPECT_EQ(LanguageFromSetting(LanguageSetting(language)), language);
    }
}

// Only a language not stored at all follows the system's.
TEST(LanguageAtStart, TheStoredLanguageElseTheSystems) {
    const struct {
        const char* stored;
        const char* systemLocale;
        Language language;
    } cases[] = {
        {"", "de_DE.UTF-8", Language::German},   {"", "de-DE", Language::German},
        {"", "en_GB.UTF-8", Language::English},  {"", "", Language::English},
        {"English", "de_DE", Language::English}, {"deutsch", "de_DE", Language::English},
        {"Deutsch", "en_US", Language::German},
    };
    for (const auto& c : cases) {
        // With nothing stored, both "de_DE.UTF-8" and "de-DE" give German, and an empty locale
        // gives English; any stored text wins over the locale.
        EXPECT_EQ(LanguageAtStart(c.stored, c.systemLocale), c.language)
            << c.stored << '/' << c.systemLocale;
    }
}

TEST(PicturePaths, FileFoundWithoutRegardToLetterCase) {
    testing::FixtureDatabase database;  // a folder with data/objects.jpg
    // The folder is the fixture file's path with "objects.jpg" cut off the end.
    const std::string folder =
        database.File().substr(0, database.File().size() - std::string("objects.jpg").size());
    // The same file, not the same text: a Windows file system finds the name
    // in any letter case itself and keeps the case asked for.
    std::error_code error;
    EXPECT_TRUE(std::filesystem::equivalent(FindFileIgnoringCase(folder + "OBJECTS.JPG"),
                                            folder + "objects.jpg", error))
        << error.message();
    // A name with no match in any letter case comes back unchanged.
    EXPECT_EQ(FindFileIgnoringCase(folder + "missing.jpg"), folder + "missing.jpg");
}

}  // namespace
}  // namespace quorvel::viewer
