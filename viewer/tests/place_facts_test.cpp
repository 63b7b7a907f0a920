/*
 * Tests FactsOf, which takes a marker's Source (a kind plus a row) back to its database row and
 * returns its kind, Typ, names, position, Land and state name, or nothing when no row fits. The
 * fixture fills Land, Staedte, Airfields and Objects, and sets the cipher key and decimal comma
 * before the drawers run. FactsOf reads back what the drawers drew. The file also tests KindName's
 * labels per Typ and language, and FromAircraftTo's distance in nautical miles and bearing in
 * degrees.
 */
#include "viewer/core/search/place_facts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "viewer/core/layers/database_layers.h"
#include "viewer/core/layers/map_layers.h"
#include "viewer/core/layers/state_list.h"
#include "viewer/core/layers/state_view.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

// The same key enciphers the hidden columns below and is set on the state, so the drawer can
// decipher them.
constexpr const char* kKey = "K3y";

// Returns plain enciphered with kKey as text ready to concatenate into an INSERT's VALUES list.
std::string Hidden(const char* plain) {
    return testing::HiddenSql(plain, kKey);
}

class PlaceFactsTest : public ::testing::Test {
  protected:
    PlaceFactsTest() : on(database) {
        database.Exec(
            "INSERT INTO Land VALUES ('Bayern', 2), ('Hessen', 7);"
            "INSERT INTO Staedte VALUES ('Atlantis', 20, 50, 10);"  // no marker, a row walked
            "INSERT INTO Staedte VALUES ('Frankfurt am Main', 17, 50.11, '8,68');"
            "INSERT INTO Airfields VALUES ('Egelsbach', 'EDFE', 15, '49,96', '8,64');"
            "INSERT INTO Airfields VALUES ('Frankfurt Main', 'EDDF', 11, '50,033', '8,57');");
        // Each object holds its place twice: in the plain Koord1/Koord2 with a point decimal, and
        // enciphered in Koord1_new/Koord2_new with a comma decimal. The crane has Typ 0.
        database.Exec(
            "INSERT INTO Objects (Name, Land, Typ, Koord1, Koord2, Koord1_new, Koord2_new) VALUES "
            "('Kran ohne Ort', 2, 0, 49, 11, " +
            Hidden("49") + ", " + Hidden("11") +
            "), "
            "('Sendemast Frankfurt 1', 7, 1, 50.2, 8.6, " +
            Hidden("50,2") + ", " + Hidden("8,6") +
            "), "
            "('Kirchturm München 1', 2, 6, 48.13, 11.57, " +
            Hidden("48,13") + ", " + Hidden("11,57") + ");");
        // The key and the decimal comma must be on the state before any drawer reads the hidden
        // columns.
        on.state.CipherKey = kKey;
        on.state.DecimalSeparator = ",";
        on.state.ZoomLevel = 3;
        on.state.LayerFlags = {1, 0, 0, 1, 1, 1};
        LoadStateList(on.state);
    }

    // The marker that the drawers gave toolTip (or, for a city, that caption).
    const Marker& MarkerNamed(const std::string& name) {
        // Both fields are tried because a city marker carries its name as the label caption rather
        // than as the tooltip.
        const auto& markers = on.state.MarkerPool.Markers();
        const auto found = std::find_if(markers.begin(), markers.end(), [&](const Marker& m) {
            return m.ToolTip == name || on.state.MarkerPool.LabelOf(m).Caption == name;
        });
        EXPECT_NE(found, markers.end()) << name;
        return *found;
    }

    testing::FixtureDatabase database;
    testing::StateOn on;
};

// A click on each kind of marker gives what its row holds, the position as
// the marker's drawer read it (an obstacle's deciphered).
TEST_F(PlaceFactsTest, AClickOnAMarkerGivesWhatItsRowHolds) {
    // All four drawers run so that each kind has markers in the pool. The grid is drawn first, and
    // the last check takes the marker at index 1 as a grid line.
    DrawGrid(on.state);
    DrawAirfields(on.state);
    DrawObjects(on.state);
    DrawCities(on.state);
    struct Expected {
        const char* marker;
        MarkerKind kind;
        int typ;
        const char* name;
        const char* identifier;
        double latitude, longitude;
        std::optional<std::int32_t> land;
        const char* stateName;
    };
    // An airfield's tooltip joins identifier and name ("EDDF Frankfurt Main"), while Name holds
    // only the name. Its comma texts '50,033' and '8,57' come back as 50.033 and 8.57. Airfields
    // and cities carry no Land.
    const Expected expected[] = {
        {"EDDF Frankfurt Main", MarkerKind::Airfield, 11, "Frankfurt Main", "EDDF", 50.033, 8.57,
         std::nullopt, ""},
        {"Sendemast Frankfurt 1", MarkerKind::Object, 1, "Sendemast Frankfurt 1", "", 50.2, 8.6, 7,
         "Hessen"},
        {"Kirchturm München 1", MarkerKind::Object, 6, "Kirchturm München 1", "", 48.13, 11.57, 2,
         "Bayern"},
        {"Frankfurt am Main", MarkerKind::City, 17, "Frankfurt am Main", "", 50.11, 8.68,
         std::nullopt, ""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.marker);
        // Source is the (kind, row) pair the drawer stored; FactsOf reads that row again, so every
        // expected value is the one inserted above.
        const auto facts = FactsOf(on.state, MarkerNamed(e.marker).Source);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->Kind, e.kind);
        EXPECT_EQ(facts->Typ, e.typ);
        EXPECT_EQ(facts->Name, e.name);
        EXPECT_EQ(facts->Identifier, e.identifier);
        EXPECT_DOUBLE_EQ(facts->Position.Latitude, e.latitude);
        EXPECT_DOUBLE_EQ(facts->Position.Longitude, e.longitude);
        EXPECT_EQ(facts->Land, e.land);
        EXPECT_EQ(facts->StateName, e.stateName);
    }
    // A grid line has no row.
    EXPECT_FALSE(FactsOf(on.state, on.state.MarkerPool.At(1).Source));
}

TEST_F(PlaceFactsTest, AStateViewMarkerIsFoundInItsOwnStatesRows) {
    // The second draw, for Land 7, comes after the one for Land 2, yet Munich must still resolve
    // in Bayern's rows: each draw's markers keep their own rows.
    DrawStateObjects(on.state, 2);
    DrawStateObjects(on.state, 7);  // on top of the first: each keeps its own rows
    const auto munich = FactsOf(on.state, MarkerNamed("Kirchturm München 1").Source);
    ASSERT_TRUE(munich);
    EXPECT_EQ(munich->Kind, MarkerKind::StateObject);
    EXPECT_EQ(munich->StateName, "Bayern");
    EXPECT_DOUBLE_EQ(munich->Position.Latitude,
                     48.13);  // the plain column, as the state view reads
    const auto mast = FactsOf(on.state, MarkerNamed("Sendemast Frankfurt 1").Source);
    ASSERT_TRUE(mast);
    EXPECT_EQ(mast->StateName, "Hessen");
}

TEST_F(PlaceFactsTest, ARowThatIsGoneOrUnreadableGivesNothing) {
    // With two airfields, row 3 is past the end and row 0 is before the first, so rows count from
    // 1.
    EXPECT_FALSE(FactsOf(on.state, {MarkerKind::Airfield, 3}));  // past the last row
    EXPECT_FALSE(FactsOf(on.state, {MarkerKind::Airfield, 0}));  // no row
    // Atlantis is the first Staedte row but draws no marker, and FactsOf gives nothing for it.
    EXPECT_FALSE(FactsOf(on.state, {MarkerKind::City, 1}));      // Atlantis: no marker of its own
    EXPECT_FALSE(FactsOf(on.state, {MarkerKind::None, 1}));
    // A default ViewerState has no open database, so every lookup gives nothing.
    ViewerState closed;
    EXPECT_FALSE(FactsOf(closed, {MarkerKind::Airfield, 1}));
}

TEST(KindName, NamesEveryDrawnKindInBothLanguages) {
    EXPECT_EQ(KindName(1, Language::German), "Sendemast");
    EXPECT_EQ(KindName(11, Language::English), "International airport");
    EXPECT_EQ(KindName(19, Language::German), "Stadt von 40.000 bis 75.000 Einwohner");
    // Each Typ from 1 to 19 has a German name and a different English one; outside that range the
    // name is empty.
    for (int typ = 1; typ <= 19; ++typ) {
        EXPECT_FALSE(KindName(typ, Language::German).empty()) << typ;
        EXPECT_NE(KindName(typ, Language::German), KindName(typ, Language::English)) << typ;
    }
    EXPECT_TRUE(KindName(0, Language::German).empty());
    EXPECT_TRUE(KindName(20, Language::English).empty());
}

struct BearingCase {
    const char* name;
    GeoPoint from, to;
    double distanceNm, bearing;
};

// Lets gtest name a parameter case by its text in test output.
void PrintTo(const BearingCase& c, std::ostream* os) {
    *os << c.name;
}

// A degree of latitude is about 60.04 nm. A degree of longitude at 51°N is about 60.04 × cos 51° ≈
// 37.78 nm. Going east, the bearing is 89.61 rather than 90; going west it is 360 − 89.61 =
// 270.39. Two equal points give 0 for both.
const BearingCase kBearingCases[] = {
    {"the same place", {51, 10}, {51, 10}, 0, 0},
    {"a degree north", {51, 10}, {52, 10}, 60.0405, 0},
    {"a degree south", {51, 10}, {50, 10}, 60.0405, 180},
    {"a degree east: the great circle leaves a little north of east",
     {51, 10},
     {51, 11},
     37.7844,
     89.6114},
    {"a degree west", {51, 10}, {51, 9}, 37.7844, 270.3886},
    {"Frankfurt to Munich airport",
     {50.033333, 8.570556},
     {48.353783, 11.786086},
     161.4899,
     127.4086},
};

class BearingTable : public ::testing::TestWithParam<BearingCase> {};

TEST_P(BearingTable, DistanceAndBearingFromTheAircraft) {
    const BearingCase& c = GetParam();
    const FromAircraft away = FromAircraftTo(c.from, c.to);
    EXPECT_NEAR(away.DistanceNm, c.distanceNm, 1e-3);
    EXPECT_NEAR(away.BearingDegrees, c.bearing, 1e-3);
    // The bearing must lie in [0, 360), so west comes as 270.39 and not as −89.61.
    EXPECT_GE(away.BearingDegrees, 0);
    EXPECT_LT(away.BearingDegrees, 360);
}

INSTANTIATE_TEST_SUITE_P(Places, BearingTable, ::testing::ValuesIn(kBearingCases));

}  // namespace
}  // namespace quorvel::viewer
