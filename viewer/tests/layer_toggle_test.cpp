/*
 * Checks that clicking the layer buttons through ToggleLayer flips each switch on its own and
 * leaves the marker pool holding exactly the markers of the layers still on. Each parameterised
 * case starts from a fresh fixture database holding one airfield, two objects and one city. The
 * object coordinates are stored encrypted with CoordinateCipher under kKey, and the same key is
 * put on the state before any click. A second test flips the terrain background twice for zoom
 * step 2 and checks that the picture path alternates while the grid markers stay.
 */
#include "viewer/core/layers/layer_toggle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "viewer/core/database/cipher.h"
#include "viewer/core/layers/map_layers.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

// The fixture encrypts the object coordinates with this key, and the test sets the state's
// CipherKey to the same key, so both sides use one value.
constexpr const char* kKey = "TESTKEY";

// One table row: the clicks in order, the switches expected afterwards and the marker count
// expected afterwards.
struct ToggleCase {
    const char* name;
    std::vector<Layer> clicks;
    LayerSwitches after;
    int markers;
};

// Lets gtest name a failing row by its text rather than print the struct's bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills the five switches the clicks can reach and leaves ShowTerrain as default construction
// gives it; the test never compares ShowTerrain.
LayerSwitches Switches(std::int16_t grid, std::int16_t water, std::int16_t airfields,
                       std::int16_t objects, std::int16_t cities) {
    LayerSwitches s;
    s.ShowGrid = grid;
    s.ShowWater = water;
    s.ShowAirfields = airfields;
    s.ShowObjects = objects;
    s.ShowCities = cities;
    return s;
}

// The fixture holds one airfield, two objects and one city: grid 17 markers,
// water 1, airfields 1, objects 2, cities 1.
const ToggleCase kToggleCases[] = {
    {"grid on", {Layer::Grid}, Switches(1, 0, 0, 0, 0), 17},
    {"grid on and off", {Layer::Grid, Layer::Grid}, Switches(0, 0, 0, 0, 0), 0},
    {"water on", {Layer::Water}, Switches(0, 1, 0, 0, 0), 1},
    {"water off, grid stays",
     {Layer::Grid, Layer::Water, Layer::Water},
     Switches(1, 0, 0, 0, 0),
     17},
    {"cities off, objects stay",
     {Layer::Objects, Layer::Cities, Layer::Cities},
     Switches(0, 0, 0, 1, 0),
     2},
    {"airfields off, cities stay",
     {Layer::Airfields, Layer::Cities, Layer::Airfields},
     Switches(0, 0, 0, 0, 1),
     1},
    {"objects off and on again",
     {Layer::Objects, Layer::Objects, Layer::Objects},
     Switches(0, 0, 0, 1, 0),
     2},
    {"everything on",
     {Layer::Grid, Layer::Water, Layer::Airfields, Layer::Objects, Layer::Cities},
     Switches(1, 1, 1, 1, 1),
     22},
};

// Each TEST_P instance builds a new fixture, so every row starts from a fresh database with no
// switch on.
class ToggleTable : public ::testing::TestWithParam<ToggleCase> {
  protected:
    ToggleTable() {
        // Wraps the encrypted text in single quotes so it can sit in the SQL as a string literal;
        // only the Objects rows store coordinates this way, while the airfield and city rows carry
        // plain numbers.
        const auto hidden = [](const char* plain) {
            return "'" + CoordinateCipher(plain, kKey, kEncrypt) + "'";
        };
        // Three statements separated by semicolons go through one Exec call.
        database.Exec(
            "INSERT INTO Airfields VALUES ('Frankfurt', 'EDDF', 11, 50, 8.5);"
            "INSERT INTO Objects (Name, Land, Typ, Koord1_new, Koord2_new) VALUES ('Mast', 1, 1, " +
            hidden("50") + ", " + hidden("8") + "), ('Turm', 1, 2, " + hidden("51") + ", " +
            hidden("9") +
            ");"
            "INSERT INTO Staedte VALUES ('Kassel', 17, 51.3, 9.5);");
    }
    // A member is built before the constructor body runs, so the database exists when the inserts
    // execute, even though it is declared below.
    testing::FixtureDatabase database;
};

TEST_P(ToggleTable, EachLayerOnAndOffOnItsOwn) {
    const ToggleCase& c = GetParam();
    testing::StateOn on(database);
    // The key is set before the first click, so every toggle runs with the key the fixture
    // encrypted with.
    on.state.CipherKey = kKey;
    // A layer clicked twice ends off, and three clicks leave it on; in "objects off and on again"
    // the last click redraws both objects.
    for (const Layer layer : c.clicks) {
        ToggleLayer(on.state, layer);
    }
    const LayerSwitches& flags = on.state.LayerFlags;
    EXPECT_EQ(flags.ShowGrid, c.after.ShowGrid);
    EXPECT_EQ(flags.ShowWater, c.after.ShowWater);
    EXPECT_EQ(flags.ShowAirfields, c.after.ShowAirfields);
    EXPECT_EQ(flags.ShowObjects, c.after.ShowObjects);
    EXPECT_EQ(flags.ShowCities, c.after.ShowCities);
    // The count is the sum of the switched-on layers' markers, for example all five on gives 17 +
    // 1 + 1 + 2 + 1 = 22.
    EXPECT_EQ(MarkerCount(on.state.MarkerPool), c.markers);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ToggleTable, ::testing::ValuesIn(kToggleCases));

// Zoom step 2 selects the _50 pictures under ProgramFolder, and the grid is drawn first so the
// test can check that swapping the background keeps its 17 markers.
TEST(ToggleTerrain, SwapsTheBackgroundOfTheZoomStepAndKeepsTheMarkers) {
    ViewerState state;
    state.ProgramFolder = "/q";
    state.ZoomLevel = 2;
    state.LayerFlags.ShowGrid = 1;
    DrawGrid(state);
    testing::FakePictures pictures;
    // FakePictures knows only the paths listed here; both pictures are listed so each of the two
    // toggles finds a picture to load.
    pictures.sizes["/q/data/Terrain_50.jpg"] = {20000, 20000};
    pictures.sizes["/q/data/Normal_50.jpg"] = {20000, 20000};
    ToggleTerrain(state, pictures);
    EXPECT_EQ(state.LayerFlags.ShowTerrain, 1);
    EXPECT_EQ(state.Picture2.Picture, "/q/data/Terrain_50.jpg");
    ToggleTerrain(state, pictures);
    EXPECT_EQ(state.LayerFlags.ShowTerrain, 0);
    EXPECT_EQ(state.Picture2.Picture, "/q/data/Normal_50.jpg");
    EXPECT_EQ(MarkerCount(state.MarkerPool), 17);
}

}  // namespace
}  // namespace quorvel::viewer
