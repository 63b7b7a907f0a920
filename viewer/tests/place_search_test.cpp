#include "viewer/core/search/place_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "viewer/core/layers/database_layers.h"
#include "viewer/core/search/text_fold.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

struct FoldCase {
    const char* typed;
    const char* folded;
    const char* spelled;  // with ae, oe, ue taken back to a, o, u
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.typed;
}

const FoldCase kFoldCases[] = {
    {"München", "munchen", "munchen"},
    {"MUENCHEN", "muenchen", "munchen"},
    {"Göttingen", "gottingen", "gottingen"},
    {"Straße", "strasse", "strasse"},
    {"ÆRØ", "aero", "aro"},
    {"Łódź", "lodz", "lodz"},
    {"Quelle", "quelle", "qulle"},
    {"Bad Homburg vor der Höhe", "bad homburg vor der hohe", "bad homburg vor der hohe"},
    {"2 × 3", "2 × 3", "2 × 3"},        // a sign stays a sign
    {"Ωmega", "Ωmega", "Ωmega"},        // beyond Latin: unchanged
    {"caf\xc3", "caf\xc3", "caf\xc3"},  // a broken last letter passes
};

class FoldTable : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTable, FoldsAsTheUserTypes) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(FoldName(c.typed), c.folded);
    EXPECT_EQ(FoldSpelledUmlauts(FoldName(c.typed)), c.spelled);
}

INSTANTIATE_TEST_SUITE_P(Names, FoldTable, ::testing::ValuesIn(kFoldCases));

constexpr const char* kKey = "K3y";

std::string Hidden(const char* plain) {
    return testing::HiddenSql(plain, kKey);
}

// Places with names that test the folding and the ranking, in the database's
// own order (cities largest first).
class PlaceSearchTest : public ::testing::Test {
  protected:
    PlaceSearchTest() : on(database) {
        database.Exec(
            "INSERT INTO Staedte VALUES ('Frankfurt am Main', 17, 50.11, 8.68);"
            "INSERT INTO Staedte VALUES ('München', 17, 48.14, 11.58);"
            "INSERT INTO Staedte VALUES ('Offenbach', 18, 50.1, 8.77);"
            "INSERT INTO Staedte VALUES ('Frankfurt (Oder)', 19, 52.34, 14.55);"
            "INSERT INTO Staedte VALUES ('Großenhain', 19, 51.29, 13.55);"
            "INSERT INTO Staedte VALUES ('Atlantis', 20, 50, 10);"  // no size class: no marker
            "INSERT INTO Airfields VALUES ('Frankfurt Main', 'EDDF', 11, '50,033', '8,57');"
            "INSERT INTO Airfields VALUES ('Egelsbach', 'EDFE', 15, '49,96', '8,64');"
            "INSERT INTO Airfields VALUES ('München', 'EDDM', 11, '48,35', '11,78');");
        database.Exec(
            "INSERT INTO Objects (Name, Land, Typ, Koord1_new, Koord2_new) VALUES "
            "('Sendemast Frankfurt am Main 1', 7, 1, " +
            Hidden("50,2") + ", " + Hidden("8,6") +
            "), "
            "('Hochhaus Quelle', 2, 5, " +
            Hidden("49,45") + ", " + Hidden("11,07") +
            "), "
            "('Kran ohne Ort', 2, 0, " +
            Hidden("49") + ", " + Hidden("11") +
            "), "  // Typ 0: no marker
            "('Kirchturm München 1', 2, 6, " +
            Hidden("48,13") + ", " + Hidden("11,57") + ");");
        on.state.CipherKey = kKey;
        on.state.DecimalSeparator = ",";
    }

    std::vector<std::string> Names(std::string_view text, std::size_t most = 20) {
        std::vector<std::string> names;
        for (const SearchHit& hit : search.Find(on.state, text, most)) {
            names.push_back(hit.Name);
        }
        return names;
    }

    testing::FixtureDatabase database;
    testing::StateOn on;
    PlaceSearch search;
};

struct SearchCase {
    const char* typed;
    std::vector<std::string> found;  // in their order
};

const std::string kMunich = "München";
const SearchCase kSearchCases[] = {
    // Case- and umlaut-blind; the city before the airfield, the obstacle last.
    {"muenchen", {kMunich, kMunich, "Kirchturm München 1"}},
    {"München", {kMunich, kMunich, "Kirchturm München 1"}},
    {"munchen", {kMunich, kMunich, "Kirchturm München 1"}},
    {"  MUNCH ", {kMunich, kMunich, "Kirchturm München 1"}},
    {"grossen", {"Großenhain"}},
    // Names that start with the text, larger first; then a word that starts
    // with it; a place that merely holds it last.
    {"frank",
     {"Frankfurt am Main", "Frankfurt (Oder)", "Frankfurt Main", "Sendemast Frankfurt am Main 1"}},
    {"main", {"Frankfurt am Main", "Frankfurt Main", "Sendemast Frankfurt am Main 1"}},
    {"bach", {"Offenbach", "Egelsbach"}},
    {"elle", {"Hochhaus Quelle"}},
    // An airfield by its identifier.
    {"eddf", {"Frankfurt Main"}},
    {"ED", {"Frankfurt Main", kMunich, "Egelsbach"}},
    // Nothing for a place without a marker, for blanks, for what isn't there.
    {"atlantis", {}},
    {"kran", {}},
    {"   ", {}},
    {"xyz", {}},
};

TEST_F(PlaceSearchTest, FindsAndRanksAsTyped) {
    for (const SearchCase& c : kSearchCases) {
        EXPECT_EQ(Names(c.typed), c.found) << '"' << c.typed << '"';
    }
}

TEST_F(PlaceSearchTest, AHitCarriesWhatTheWindowCentresAndMarks) {
    const auto hits = search.Find(on.state, "frankfurt");
    ASSERT_GE(hits.size(), 4u);
    const SearchHit& airfield = hits[2];
    EXPECT_EQ(airfield.Source.Kind, MarkerKind::Airfield);
    EXPECT_EQ(airfield.Typ, 11);
    EXPECT_EQ(airfield.Identifier, "EDDF");
    EXPECT_DOUBLE_EQ(airfield.Position.Latitude, 50.033);
    EXPECT_DOUBLE_EQ(airfield.Position.Longitude, 8.57);
    const SearchHit& mast = hits[3];  // its position deciphered as the drawer does
    EXPECT_EQ(mast.Source.Kind, MarkerKind::Object);
    EXPECT_DOUBLE_EQ(mast.Position.Latitude, 50.2);
    EXPECT_DOUBLE_EQ(mast.Position.Longitude, 8.6);
    EXPECT_TRUE(mast.Identifier.empty());
}

// A hit names the row its layer's drawer walks, so the window finds the
// hit's marker by its source: the marker stands where the hit's position is.
TEST_F(PlaceSearchTest, AHitsSourceIsItsMarkersSource) {
    ViewerState& state = on.state;
    state.ZoomLevel = 3;
    state.LayerFlags = {0, 0, 0, 1, 1, 1};
    DrawAirfields(state);
    DrawObjects(state);
    DrawCities(state);
    for (const char* typed : {"munchen", "frank", "elle", "ed"}) {
        for (const SearchHit& hit : search.Find(state, typed)) {
            const auto& markers = state.MarkerPool.Markers();
            const auto marker = std::find_if(markers.begin(), markers.end(), [&](const Marker& m) {
                return m.Source.Kind == hit.Source.Kind && m.Source.Row == hit.Source.Row;
            });
            ASSERT_NE(marker, markers.end()) << hit.Name;
            EXPECT_NEAR(marker->Left + 75, (hit.Position.Longitude - 6) * 9000 / 9, 1e-6)
                << hit.Name;
            EXPECT_NEAR(marker->Top + 75, 8000 - (hit.Position.Latitude - 47) * 8000 / 8, 1e-6)
                << hit.Name;
        }
    }
}

TEST_F(PlaceSearchTest, TheIndexIsBuiltAtTheFirstSearchNotBefore) {
    EXPECT_FALSE(search.Built());
    EXPECT_TRUE(search.Find(on.state, "  ").empty());
    EXPECT_FALSE(search.Built());  // blanks ask nothing
    EXPECT_EQ(Names("frank", 2),
              (std::vector<std::string>{"Frankfurt am Main", "Frankfurt (Oder)"}));
    EXPECT_TRUE(search.Built());
    EXPECT_EQ(search.Size(), 11u);  // Atlantis and the Typ-0 crane have no marker
    // The index holds what was read; Forget reads again.
    database.Exec("INSERT INTO Staedte VALUES ('Frankenthal', 19, 49.53, 8.35);");
    EXPECT_EQ(Names("frankent"), std::vector<std::string>{});
    search.Forget();
    EXPECT_EQ(Names("frankent"), std::vector<std::string>{"Frankenthal"});
}

TEST_F(PlaceSearchTest, WithoutADatabaseNothingIsFound) {
    ViewerState closed;
    EXPECT_TRUE(search.Find(closed, "frank").empty());
    EXPECT_TRUE(search.Built());
}

// The package's own places, as a user types them.
TEST(PackageSearch, FindsMunichBadHomburgAndFrankfurtAirport) {
    testing::PackageDatabase package;
    ViewerState state;
    package.OpenState(state);
    PlaceSearch search;
    const auto first = [&](const char* typed) {
        const auto hits = search.Find(state, typed, 1);
        return hits.empty() ? SearchHit{} : hits.front();
    };
    for (const char* typed : {"muenchen", "München", "munchen"}) {
        const SearchHit hit = first(typed);
        EXPECT_EQ(hit.Name, "München") << typed;
        EXPECT_EQ(hit.Source.Kind, MarkerKind::City) << typed;
    }
    EXPECT_EQ(first("bad hom").Name, "Bad Homburg vor der Höhe");
    EXPECT_EQ(first("EDDF").Source.Kind, MarkerKind::Airfield);
    EXPECT_EQ(first("EDDF").Identifier, "EDDF");
    EXPECT_EQ(first("windkraftanlage").Source.Kind, MarkerKind::Object);
}

}  // namespace
}  // namespace quorvel::viewer
