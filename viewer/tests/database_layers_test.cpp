/*
 * Tests the map layers drawn from the object database (airfields, cities and objects placed as
 * markers in the marker pool), the grid and water overlay drawn with them, and the state view.
 * Each test fills a fixture database with SQL, sets layer switches on a ViewerState bound to it
 * through StateOn, draws, and then checks markers by their 1-based slot: picture, tooltip, place
 * and visibility. Object coordinates are stored as CoordinateCipher text under the test key, and
 * the cases pin down which unreadable rows are passed over and which end a layer's walk.
 */
#include "viewer/core/layers/database_layers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "viewer/core/database/cipher.h"
#include "viewer/core/layers/map_layers.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/layers/state_view.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FixtureDatabase;
using testing::StateOn;

constexpr const char* kKey = "TESTKEY";

// Uses the same key the fixture puts into state.CipherKey, so the objects layer can decipher the
// text back.
std::string Hidden(const std::string& plain) {
    return CoordinateCipher(plain, kKey, kEncrypt);
}

std::string ObjectRow(const std::string& name, const std::string& typ, const std::string& lat,
                      const std::string& lon) {
    // Name and Typ are spliced in as SQL literals exactly as given, so callers pass quoted text or
    // NULL. Land is always 1, and the coordinates go in as quoted hidden text. The returned
    // statements can be concatenated and run in one Exec.
    return "INSERT INTO Objects (Name, Land, Typ, Koord1_new, Koord2_new) VALUES (" + name +
           ", 1, " + typ + ", '" + Hidden(lat) + "', '" + Hidden(lon) + "');";
}

// Canvas 9000 x 8000: a degree is 1000 twips both ways; 51 N 10 E is at
// top 4000 - 75, left 4000 - 75.
constexpr double kTop51 = 3925;
constexpr double kLeft10 = 3925;

// The comma separator lets plain texts such as '52,5' read as numbers. The helpers index the pool
// from 1.
class DatabaseLayers : public ::testing::Test {
  protected:
    // database is declared before on, and members are built in declaration order, so StateOn
    // receives an already built fixture database.
    DatabaseLayers() : on(database) {
        on.state.CipherKey = kKey;
        on.state.DecimalSeparator = ",";
    }
    ViewerState& state() { return on.state; }
    int count() { return MarkerCount(on.state.MarkerPool); }
    const Marker& marker(int n) { return on.state.MarkerPool.At(n); }
    const MarkerLabel& label(int n) { return on.state.MarkerPool.LabelOf(n); }
    std::string picture(int n) { return on.state.MarkerPool.PicturePath(marker(n)); }

    FixtureDatabase database;
    StateOn on;
};

// The second airfield mixes a number latitude with comma text longitude, and both are read. Half a
// degree is 500 twips, and going north lowers Top. The layer recordset is closed again after
// drawing.
TEST_F(DatabaseLayers, AirfieldToolTipIsKennungBlankName) {
    database.Exec(
        "INSERT INTO Airfields VALUES ('Frankfurt', 'EDDF', 11, '51', 10);"
        "INSERT INTO Airfields VALUES ('Egelsbach', 'EDFE', 16, 51.5, '10,5');");
    state().LayerFlags.ShowAirfields = 1;
    DrawAirfields(state());
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(marker(1).ToolTip, "EDDF Frankfurt");
    EXPECT_EQ(picture(1), "data/Object_11.gif");
    EXPECT_DOUBLE_EQ(marker(1).Top, kTop51);
    EXPECT_DOUBLE_EQ(marker(1).Left, kLeft10);
    EXPECT_TRUE(marker(1).Visible);
    EXPECT_EQ(picture(2), "data/Object_16.gif");
    EXPECT_DOUBLE_EQ(marker(2).Top, kTop51 - 500);
    EXPECT_DOUBLE_EQ(marker(2).Left, kLeft10 + 500);
    EXPECT_TRUE(marker(2).Visible);
    EXPECT_FALSE(state().LayerRecordset.IsOpen());
}

// By the test's numbers, Top works out as 8000 - ((latitude - 47) × 1000 + 75), so 50.033 gives
// 4892. The loop also shows that a redraw rebuilds the pool, since the count stays 1 on the second
// pass.
TEST_F(DatabaseLayers, CommaTextReadOnBothSeparators) {
    database.Exec("INSERT INTO Airfields VALUES ('A', 'EDAA', 12, '50,033', '10');");
    state().LayerFlags.ShowAirfields = 1;
    for (const char* separator : {",", "."}) {
        state().DecimalSeparator = separator;
        RedrawLayers(state(), RedrawOrder::CitiesOnTop);
        ASSERT_EQ(count(), 1) << separator;
        EXPECT_DOUBLE_EQ(marker(1).Top, 8000 - (3.033 * 1000 + 75)) << separator;
    }
}

// Only E gets a marker, from its text '13'. Since 11 and 16 pass in the airfield test above, the
// accepted Typ values are whole numbers from 11 to 16. NULL and 13.5 are refused without ending
// the walk.
TEST_F(DatabaseLayers, AirfieldTypOutsideItsRowsGetsNoMarker) {
    database.Exec(
        "INSERT INTO Airfields VALUES ('A', 'EDAA', 10, 51, 10);"
        "INSERT INTO Airfields VALUES ('B', 'EDAB', 17, 51, 10);"
        "INSERT INTO Airfields VALUES ('C', 'EDAC', NULL, 51, 10);"
        "INSERT INTO Airfields VALUES ('D', 'EDAD', 13.5, 51, 10);"
        "INSERT INTO Airfields VALUES ('E', 'EDAE', '13', 51, 10);");
    state().LayerFlags.ShowAirfields = 1;
    DrawAirfields(state());
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(marker(1).ToolTip, "EDAE E");
}

struct StopCase {
    const char* failingRow;
    int markersBefore;  // markers left from the rows before it
    const char* why;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.why;
}

class AirfieldsStop : public DatabaseLayers, public ::testing::WithParamInterface<StopCase> {};

// The bad row sits between two good ones. The walk ends there, so After never appears, yet the
// water overlay is still placed afterwards. The grid accounts for the first 17 slots.
TEST_P(AirfieldsStop, AtTheFirstRowThatCantBeRead) {
    database.Exec("INSERT INTO Airfields VALUES ('First', 'EDAA', 11, 51, 10);");
    database.Exec(std::string("INSERT INTO Airfields VALUES ") + GetParam().failingRow + ";");
    database.Exec("INSERT INTO Airfields VALUES ('After', 'EDAZ', 11, 51, 10);");
    state().LayerFlags.ShowAirfields = 1;
    state().LayerFlags.ShowGrid = 1;
    state().LayerFlags.ShowWater = 1;
    RedrawLayers(state(), RedrawOrder::CitiesOnTop);
    // Grid 17, the airfields up to the failing row, then the water overlay.
    EXPECT_EQ(count(), 17 + GetParam().markersBefore + 1) << GetParam().why;
    EXPECT_EQ(picture(count()), "data/water_25.gif");
    for (int n = 1; n <= count(); ++n) {
        EXPECT_NE(marker(n).ToolTip, "EDAZ After") << GetParam().why;
        EXPECT_TRUE(marker(n).Visible) << GetParam().why;  // those before it stay shown
    }
}

// With a null Kennung or Name, the bad row's marker is placed before the walk ends, so two
// airfield markers remain. The other failures come before any marker is placed.
INSTANTIATE_TEST_SUITE_P(
    Rows, AirfieldsStop,
    ::testing::Values(StopCase{"('Bad', 'EDAB', 11, NULL, 10)", 1, "null latitude"},
                      StopCase{"('Bad', 'EDAB', 11, 51, '')", 1, "empty longitude"},
                      StopCase{"('Bad', 'EDAB', 11, 'fifty', 10)", 1, "text latitude"},
                      StopCase{"('Bad', 'EDAB', 'elf', 51, 10)", 1, "text Typ"},
                      StopCase{"('Bad', NULL, 11, 51, 10)", 2, "null Kennung, marker placed"},
                      StopCase{"(NULL, 'EDAB', 11, 51, 10)", 2, "null Name, marker placed"}));

TEST_F(DatabaseLayers, ObjectsByTypWithTheirNameAsToolTip) {
    database.Exec(ObjectRow("'Mast'", "3", "51", "10") + ObjectRow("'None'", "0", "51", "10") +
                  ObjectRow("'Hangar'", "12", "51", "10") +
                  ObjectRow("'Tower'", "10", "52,5", "9"));
    state().LayerFlags.ShowObjects = 1;
    DrawObjects(state());
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(picture(1), "data/Object_03.gif");
    EXPECT_EQ(marker(1).ToolTip, "Mast");
    EXPECT_DOUBLE_EQ(marker(1).Top, kTop51);
    EXPECT_EQ(picture(2), "data/Object_10.gif");
    EXPECT_DOUBLE_EQ(marker(2).Top, kTop51 - 1500);
    EXPECT_DOUBLE_EQ(marker(2).Left, kLeft10 - 1000);
}

// Unlike airfields, object rows whose coordinates don't decipher into numbers are passed over, and
// the walk goes on to Good2. Text Typ '4' is accepted but 'x' is not. A null Name still gets its
// marker.
TEST_F(DatabaseLayers, ObjectsSkipRowsThatDontDecipherIntoNumbers) {
    database.Exec(ObjectRow("'Good1'", "1", "51", "10") +
                  "INSERT INTO Objects (Name, Typ, Koord1_new, Koord2_new) VALUES "
                  "('NullHidden', 1, NULL, NULL), ('Garbage', 1, 'ZZZZ', 'QQ'),"
                  "('WrongKey', 1, '" +
                  CoordinateCipher("51", "OTHER", kEncrypt) + "', '" + Hidden("10") + "');" +
                  "INSERT INTO Objects (Name, Typ, Koord1_new, Koord2_new) VALUES ('TextTyp', "
                  "'x', '" +
                  Hidden("51") + "', '" + Hidden("10") + "');" +
                  ObjectRow("NULL", "2", "51", "10") + ObjectRow("'Good2'", "'4'", "50", "10"));
    state().LayerFlags.ShowObjects = 1;
    DrawObjects(state());
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(marker(1).ToolTip, "Good1");
    EXPECT_EQ(marker(2).ToolTip, "");  // a null Name gives an empty tooltip
    EXPECT_EQ(picture(2), "data/Object_02.gif");
    EXPECT_EQ(marker(3).ToolTip, "Good2");
    EXPECT_EQ(picture(3), "data/Object_04.gif");
}

struct CityCase {
    std::int16_t zoom;
    bool shown17, shown18, shown19;
};

void PrintTo(const CityCase& c, std::ostream* os) {
    *os << "zoom " << c.zoom;
}

class CitiesByZoom : public DatabaseLayers, public ::testing::WithParamInterface<CityCase> {};

// Typ 17 to 19 are the city classes, and 20 gets no slot. Every class 17 to 19 city takes a slot
// even while hidden. Class 17 shows from zoom step 1, 18 from 2 and 19 from 3. The label follows
// its marker's visibility, and cities carry no tooltip.
TEST_P(CitiesByZoom, SizeClassesShownFromTheirStep) {
    database.Exec(
        "INSERT INTO Staedte VALUES ('Berlin', 17, 51, 10);"
        "INSERT INTO Staedte VALUES ('Bonn', 18, 51, 10);"
        "INSERT INTO Staedte VALUES ('Celle', 19, 51, 10);"
        "INSERT INTO Staedte VALUES ('Dorf', 20, 51, 10);");
    state().ZoomLevel = GetParam().zoom;
    state().LayerFlags.ShowCities = 1;
    DrawCities(state());
    ASSERT_EQ(count(), 3);  // every city takes a slot with its picture
    const bool shown[] = {GetParam().shown17, GetParam().shown18, GetParam().shown19};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(picture(n), "data/Object_" + std::to_string(16 + n) + ".gif");
        EXPECT_EQ(marker(n).Visible, shown[n - 1]) << n;
        EXPECT_EQ(label(n).Visible, shown[n - 1]) << n;
        EXPECT_EQ(marker(n).ToolTip, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, CitiesByZoom,
                         ::testing::Values(CityCase{1, true, false, false},
                                           CityCase{2, true, true, false},
                                           CityCase{3, true, true, true}));

// The label offset depends on the class: class 17 sits 30 down and 230 right of its marker, class
// 19 sits 150 down and 300 left.
TEST_F(DatabaseLayers, CityLabelsBesideTheirMarkers) {
    database.Exec(
        "INSERT INTO Staedte VALUES ('Berlin', 17, 51, 10);"
        "INSERT INTO Staedte VALUES ('Celle', 19, 51, 10);");
    state().ZoomLevel = 3;
    state().LayerFlags.ShowCities = 1;
    DrawCities(state());
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(label(1).Caption, "Berlin");
    EXPECT_DOUBLE_EQ(label(1).Top, kTop51 + 30);
    EXPECT_DOUBLE_EQ(label(1).Left, kLeft10 + 230);
    EXPECT_EQ(label(2).Caption, "Celle");
    EXPECT_DOUBLE_EQ(label(2).Top, kTop51 + 150);
    EXPECT_DOUBLE_EQ(label(2).Left, kLeft10 - 300);
}

// The null-name city keeps a shown marker but a hidden label, and the walk ends there, so Chemnitz
// gets no slot.
TEST_F(DatabaseLayers, CitiesStopAtANullNameOrCoordinate) {
    database.Exec(
        "INSERT INTO Staedte VALUES ('Berlin', 17, 51, 10);"
        "INSERT INTO Staedte VALUES (NULL, 17, 51, 10);"
        "INSERT INTO Staedte VALUES ('Chemnitz', 17, 51, 10);");
    state().LayerFlags.ShowCities = 1;
    DrawCities(state());
    ASSERT_EQ(count(), 2);
    EXPECT_TRUE(marker(2).Visible);
    EXPECT_FALSE(label(2).Visible);
    EXPECT_TRUE(marker(1).Visible);  // Berlin, before it, stays shown with its name
    EXPECT_TRUE(label(1).Visible);
}

// The canvas keeps the fixture's 9000 width.
TEST_F(DatabaseLayers, EmptyTablesAddNothingAndLeaveTheMapVisible) {
    state().LayerFlags.ShowCities = 1;
    state().LayerFlags.ShowAirfields = 1;
    state().LayerFlags.ShowObjects = 1;
    RedrawLayers(state(), RedrawOrder::ObjectsOnTop);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(state().Picture2.Width, 9000);  // the map as it was
}

TEST_F(DatabaseLayers, SwitchesOffDrawNothing) {
    database.Exec("INSERT INTO Staedte VALUES ('Berlin', 17, 51, 10);" +
                  ObjectRow("'Mast'", "3", "51", "10"));
    // No layer switch is set here, so every layer stays off.
    RedrawLayers(state(), RedrawOrder::CitiesOnTop);
    EXPECT_EQ(count(), 0);
}

// Switching a layer on redraws every shown layer, and the count stays 4 across both calls, so
// nothing is added twice. After switching cities on, the database layers come airfields, objects,
// cities. After switching objects on, they come cities, airfields, objects. The water overlay
// takes the last slot either way.
TEST_F(DatabaseLayers, OrdersDecideWhichLayerLiesOnTop) {
    database.Exec(
        "INSERT INTO Airfields VALUES ('Flugplatz', 'EDAA', 11, 51, 10);"
        "INSERT INTO Staedte VALUES ('Berlin', 17, 51, 10);" +
        ObjectRow("'Mast'", "3", "51", "10"));
    state().LayerFlags.ShowWater = 1;
    SwitchLayerOn(state(), Layer::Cities);  // order A
    state().LayerFlags.ShowAirfields = 1;
    state().LayerFlags.ShowObjects = 1;
    RedrawLayers(state(), RedrawOrder::CitiesOnTop);
    ASSERT_EQ(count(), 4);
    EXPECT_EQ(picture(1), "data/Object_11.gif");
    EXPECT_EQ(picture(2), "data/Object_03.gif");
    EXPECT_EQ(picture(3), "data/Object_17.gif");
    EXPECT_EQ(picture(4), "data/water_25.gif");
    SwitchLayerOn(state(), Layer::Objects);  // order B
    ASSERT_EQ(count(), 4);
    EXPECT_EQ(picture(1), "data/Object_17.gif");
    EXPECT_EQ(picture(2), "data/Object_11.gif");
    EXPECT_EQ(picture(3), "data/Object_03.gif");
    EXPECT_EQ(picture(4), "data/water_25.gif");
}

// The table is recreated with upper-case column names, and the airfield is still found.
TEST_F(DatabaseLayers, ColumnNamesMatchWithoutRegardToCase) {
    database.Exec(
        "DROP TABLE Airfields;"
        "CREATE TABLE Airfields (NAME TEXT, KENNUNG TEXT, TYP INTEGER, KOORD1, KOORD2);"
        "INSERT INTO Airfields VALUES ('Frankfurt', 'EDDF', 11, 51, 10);");
    state().LayerFlags.ShowAirfields = 1;
    DrawAirfields(state());
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(marker(1).ToolTip, "EDDF Frankfurt");
}

// Staedte is dropped, and Objects and Airfields are left without their coordinate or Typ columns,
// so only the grid's 17 slots and the water overlay are placed.
TEST_F(DatabaseLayers, MissingTablesAndColumnsPlaceNoMarkers) {
    database.Exec(
        "DROP TABLE Staedte;"
        "DROP TABLE Objects; CREATE TABLE Objects (Name TEXT, Typ INTEGER);"
        "INSERT INTO Objects VALUES ('Mast', 3);"
        "DROP TABLE Airfields; CREATE TABLE Airfields (Name, Kennung, koord1, koord2);"
        "INSERT INTO Airfields VALUES ('Frankfurt', 'EDDF', 51, 10);");
    state().LayerFlags = {1, 0, 1, 1, 1, 1};
    RedrawLayers(state(), RedrawOrder::ObjectsOnTop);
    EXPECT_EQ(count(), 17 + 1);  // the grid and the water overlay only
    EXPECT_TRUE(marker(count()).Visible);
}

// The inner block ends its StateOn before the file is overwritten. Both a missing file and a file
// that isn't a database still give the grid and water, 17 + 1 slots.
TEST(DatabaseLayersWithoutDatabase, MissingOrCorruptFileDrawsOnlyTheOtherLayers) {
    FixtureDatabase database;
    std::filesystem::remove(database.File());
    {
        StateOn on(database);
        EXPECT_FALSE(on.state.ObjectDatabase.IsOpen());
        on.state.LayerFlags = {1, 0, 1, 1, 1, 1};
        RedrawLayers(on.state, RedrawOrder::CitiesOnTop);
        EXPECT_EQ(MarkerCount(on.state.MarkerPool), 18);
    }
    std::ofstream(database.File()) << "this is not a database, only a picture's name";
    StateOn on(database);
    on.state.LayerFlags = {1, 0, 1, 1, 1, 1};
    RedrawLayers(on.state, RedrawOrder::ObjectsOnTop);
    EXPECT_EQ(MarkerCount(on.state.MarkerPool), 18);
    EXPECT_TRUE(on.state.MarkerPool.At(18).Visible);
}

// The state view reads the plain Koord1 and Koord2 columns and only Land 7 rows. C's Typ 9 and F's
// null Typ both show Object_05. The caption equals the pool's 21 slots, grid included, after a
// blank.
TEST_F(DatabaseLayers, StateViewAddsTheChosenStatesObjects) {
    database.Exec(
        "INSERT INTO Objects (Name, Land, Typ, Koord1, Koord2) VALUES"
        " ('A', 7, 2, 51, 10), ('B', 8, 2, 51, 10), ('C', 7, 9, '51,5', '10,5'),"
        " ('D', 7, '4', 51, 10), ('E', 7, 1, NULL, 10), ('F', 7, NULL, 50, 9);");
    state().LayerFlags.ShowGrid = 1;
    DrawGrid(state());
    DrawStateObjects(state(), 7);
    EXPECT_EQ(state().ChosenState, 7);
    ASSERT_EQ(count(), 17 + 4);  // E has no position and is passed over
    EXPECT_EQ(picture(18), "data/Object_02.gif");
    EXPECT_EQ(marker(18).ToolTip, "A");
    EXPECT_EQ(picture(19), "data/Object_05.gif");
    EXPECT_DOUBLE_EQ(marker(19).Top, kTop51 - 500);
    EXPECT_EQ(picture(20), "data/Object_04.gif");
    EXPECT_EQ(picture(21), "data/Object_05.gif");
    EXPECT_EQ(state().Label2Caption, " 21");
}

TEST_F(DatabaseLayers, StateViewWithoutChoiceDoesNothing) {
    database.Exec(
        "INSERT INTO Objects (Name, Land, Typ, Koord1, Koord2) VALUES ('A', 0, 2, 51, 10);");
    // With nullopt, nothing is drawn. With state 3, the choice is recorded but no Land 3 row
    // exists.
    DrawStateObjects(state(), std::nullopt);
    EXPECT_EQ(count(), 0);
    DrawStateObjects(state(), 3);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(state().ChosenState, 3);
}

}  // namespace
}  // namespace quorvel::viewer
