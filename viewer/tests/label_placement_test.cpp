/*
 * Tests the label placement of city names. LabelPlaces proposes candidate boxes around a marker,
 * and PlaceLabels picks one per request or none. It works in request order and weighs priority,
 * other markers, obstacle symbols and the canvas bounds. ArrangeCityLabels writes those choices
 * back into the marker pool, hiding cities that give way. Overlap, Distance, Touches and
 * ExpectTrustworthy define the properties that hold for each placed name. Small hand-built cases
 * fix single rules, such as a lower priority number winning. The package's own cities, drawn at
 * all three zoom steps, are checked region by region and for smaller cities never costing a larger
 * one its name.
 */
#include "viewer/core/labels/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "viewer/core/labels/city_labels.h"
#include "viewer/core/layers/database_layers.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::kPackageMarkerSize;

constexpr double kMarker = 165;  // an 11-pixel city marker
// One name box: 1000 twips wide, one 195-twip line high.
constexpr TwipSize kText{1000, 195};
// A canvas so wide that its edges matter only where a test puts a marker on them.
constexpr TwipSize kWide{20000, 20000};

bool Overlap(const TwipRect& a, const TwipRect& b) {
    // The inequalities are strict, so boxes that only share an edge don't overlap: a box at Left 0
    // with Width 100 and one at Left 100 give 100 < 100, which is false.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// The room between two boxes: the larger of the gaps across and down.
double Distance(const TwipRect& a, const TwipRect& b) {
    // Negative gaps clamp to 0, so overlapping boxes are 0 apart. A diagonal separation counts
    // only its larger axis gap; boxes 50 apart across and 30 apart down give 50.
    const double across = std::max({0.0, b.Left - (a.Left + a.Width), a.Left - (b.Left + b.Width)});
    const double down = std::max({0.0, b.Top - (a.Top + a.Height), a.Top - (b.Top + b.Height)});
    return std::max(across, down);
}

// The name stands at the standoff from its marker on one side and shares at
// least half of that side with it.
bool Touches(const TwipRect& label, const TwipRect& marker) {
    const auto shared = [](double a, double aLength, double b, double bLength) {
        // The length the two intervals share; it is negative when they are apart.
        return std::min(a + aLength, b + bLength) - std::max(a, b);
    };
    const double across = shared(label.Left, label.Width, marker.Left, marker.Width);
    const double down = shared(label.Top, label.Height, marker.Top, marker.Height);
    // A tolerance is needed because the positions are sums of doubles.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    const bool beside = near(label.Left, marker.Left + marker.Width + kLabelStandoff) ||
                        near(label.Left + label.Width + kLabelStandoff, marker.Left);
    const bool overOrUnder = near(label.Top, marker.Top + marker.Height + kLabelStandoff) ||
                             near(label.Top + label.Height + kLabelStandoff, marker.Top);
    // For the 165-twip marker, the name must run along at least 82.5 twips of the side it stands
    // at.
    return (beside && down >= marker.Height / 2 - 1e-6) ||
           (overOrUnder && across >= marker.Width / 2 - 1e-6);
}

LabelRequest City(int priority, double top, double left, TwipSize text = kText) {
    // top comes before left in the arguments, but TwipRect takes left first.
    return LabelRequest{priority, TwipRect{left, top, kMarker, kMarker}, text};
}

// What a reader needs of every name placed: on the canvas, touching its own
// marker, over no marker that is shown, the gap from every other name.
void ExpectTrustworthy(const std::vector<LabelRequest>& requests,
                       const std::vector<std::optional<TwipRect>>& places, TwipSize canvas) {
    ASSERT_EQ(places.size(), requests.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Unplaced names are not checked, and the inner loop skips their markers too, as a city
        // that gives way hides its marker.
        if (!places[i]) {
            continue;
        }
        const TwipRect& label = *places[i];
        EXPECT_GE(label.Left, 0);
        EXPECT_GE(label.Top, 0);
        EXPECT_LE(label.Left + label.Width, canvas.Width);
        EXPECT_LE(label.Top + label.Height, canvas.Height);
        EXPECT_TRUE(Touches(label, requests[i].Marker)) << i;
        for (std::size_t j = 0; j < places.size(); ++j) {
            if (j != i && places[j]) {
                EXPECT_FALSE(Overlap(label, requests[j].Marker)) << i << " over marker " << j;
                EXPECT_GE(Distance(label, *places[j]), kLabelGap) << i << " near " << j;
            }
        }
    }
}

TEST(LabelPlaces, EveryPlaceTouchesTheMarkerAndTheFirstIsToItsRight) {
    const TwipRect marker{5000, 5000, kMarker, kMarker};
    for (const TwipSize text : {kText, TwipSize{120, 195}, TwipSize{3000, 400}}) {
        const auto places = LabelPlaces(marker, text);
        // Fewer than nine candidates fails the test. The checks below then hold for every
        // candidate and for all three text sizes.
        ASSERT_GT(places.size(), 8u);
        for (const TwipRect& place : places) {
            EXPECT_TRUE(Touches(place, marker)) << place.Left << ", " << place.Top;
            EXPECT_DOUBLE_EQ(place.Width, text.Width);
            EXPECT_DOUBLE_EQ(place.Height, text.Height);
        }
        EXPECT_DOUBLE_EQ(places[0].Left, 5000 + kMarker + kLabelStandoff);
        // With kText the first place's Top is 5000 + 82.5 − 97.5 = 4985, so the name's middle
        // lines up with the marker's middle.
        EXPECT_DOUBLE_EQ(places[0].Top + text.Height / 2, 5000 + kMarker / 2);
    }
}

TEST(LabelPlacement, AloneTheNameStandsRightOfItsMarker) {
    const std::vector<LabelRequest> requests{City(17, 5000, 5000)};
    const auto places = PlaceLabels(requests, {}, kWide);
    ASSERT_TRUE(places[0]);
    EXPECT_DOUBLE_EQ(places[0]->Left, 5000 + kMarker + kLabelStandoff);
    EXPECT_DOUBLE_EQ(places[0]->Top, 5000 + (kMarker - kText.Height) / 2);
    EXPECT_DOUBLE_EQ(places[0]->Width, kText.Width);
}

TEST(LabelPlacement, AtTheMapsRightEdgeTheNameGoesLeft) {
    // The marker ends exactly at the right edge, so a name on its right would run off the canvas.
    const std::vector<LabelRequest> requests{City(17, 5000, kWide.Width - kMarker)};
    const auto places = PlaceLabels(requests, {}, kWide);
    ASSERT_TRUE(places[0]);
    EXPECT_DOUBLE_EQ(places[0]->Left, kWide.Width - kMarker - kLabelStandoff - kText.Width);
}

struct CompeteCase {
    const char* name;
    int firstPriority, secondPriority;
    // True when the first request keeps the only place and the second gets none.
    bool firstWins;
};

void PrintTo(const CompeteCase& c, std::ostream* os) {
    *os << c.name;
}

// The table shows a lower priority number winning (17 over 19, 18 over 19). With equal numbers,
// the earlier request wins.
const CompeteCase kCompeteCases[] = {
    {"larger city given first", 17, 19, true},
    {"larger city given second", 19, 17, false},
    {"middle against small", 19, 18, false},
    {"same class: the first in the table (the more populous)", 18, 18, true},
};

class CompeteTable : public ::testing::TestWithParam<CompeteCase> {};

// Two cities on one spot of a map strip with room for one name only: the
// other gives way, marker and all.
TEST_P(CompeteTable, TheMoreImportantCityKeepsTheOnlyPlace) {
    const CompeteCase& c = GetParam();
    // One marker, the standoff and one name fill the strip's width, and the strip is one name
    // high. A name above, below or left of the marker would therefore leave the canvas.
    const TwipSize strip{kMarker + kLabelStandoff + kText.Width, kText.Height};
    // This centres the marker in the strip's height: (195 − 165) / 2 = 15.
    const double top = (kText.Height - kMarker) / 2;
    const std::vector<LabelRequest> requests{City(c.firstPriority, top, 0),
                                             City(c.secondPriority, top, 0)};
    const auto places = PlaceLabels(requests, {}, strip);
    EXPECT_EQ(places[0].has_value(), c.firstWins);
    EXPECT_EQ(places[1].has_value(), !c.firstWins);
}

INSTANTIATE_TEST_SUITE_P(Classes, CompeteTable, ::testing::ValuesIn(kCompeteCases));

TEST(LabelPlacement, NamesKeepTheGapInsteadOfRunningTogether) {
    // Two towns one above the other whose names, each right of its marker,
    // would run together (as Lünen and Bergkamen did).
    const std::vector<LabelRequest> requests{City(19, 5000, 5000),
                                             City(19, 5000 + kText.Height + 20, 5000)};
    const auto first = LabelPlaces(requests[0].Marker, kText)[0];
    const auto second = LabelPlaces(requests[1].Marker, kText)[0];
    // The test means something only if the two first choices really come too close.
    ASSERT_LT(Distance(first, second), kLabelGap);
    const auto places = PlaceLabels(requests, {}, kWide);
    ASSERT_TRUE(places[0] && places[1]);
    ExpectTrustworthy(requests, places, kWide);
}

TEST(LabelPlacement, ASmallerCityInTheWayOfALargerOnesOnlyPlaceGivesWay) {
    // A strip with room right of the big city only; the small city's marker
    // stands there.
    const TwipSize strip{kMarker + kLabelStandoff + kText.Width, kText.Height};
    const double top = (kText.Height - kMarker) / 2;
    const std::vector<LabelRequest> requests{
        City(17, top, 0), City(19, top, kMarker + kLabelStandoff + 300, TwipSize{100, 100})};
    const auto places = PlaceLabels(requests, {}, strip);
    EXPECT_TRUE(places[0]);
    EXPECT_FALSE(places[1]);
}

TEST(LabelPlacement, AnEarlierNameMovesToMakeRoomForALaterOne) {
    // The big city takes its first place, right of its marker, which is the
    // small city's only place on the strip; the big one can go left instead.
    const double smallLeft = 2 * (kText.Width + kLabelStandoff) + kMarker;
    const TwipSize strip{smallLeft + kMarker, kText.Height};
    const double bigLeft = kText.Width + kLabelStandoff;
    const double top = (kText.Height - kMarker) / 2;
    const std::vector<LabelRequest> requests{City(17, top, bigLeft), City(19, top, smallLeft)};
    const auto places = PlaceLabels(requests, {}, strip);
    ASSERT_TRUE(places[0] && places[1]);
    EXPECT_DOUBLE_EQ(places[0]->Left, 0);
    EXPECT_DOUBLE_EQ(places[1]->Left, smallLeft - kLabelStandoff - kText.Width);
}

TEST(LabelPlacement, SymbolsAreAvoidedWhereAFreePlaceExistsElseTheFewestCovered) {
    const std::vector<LabelRequest> requests{City(17, 5000, 5000)};
    const auto firstPlace = LabelPlaces(requests[0].Marker, kText)[0];
    // An obstacle on the first place: the name goes elsewhere.
    const std::vector<TwipRect> one{{firstPlace.Left + 100, firstPlace.Top, kMarker, kMarker}};
    const auto avoided = PlaceLabels(requests, one, kWide);
    ASSERT_TRUE(avoided[0]);
    EXPECT_FALSE(Overlap(*avoided[0], one[0]));
    // Obstacles all around but for one over the place left of the marker:
    // the name still stands, over as few as any place is.
    const TwipRect hole = LabelPlaces(requests[0].Marker, kText)[3];
    std::vector<TwipRect> crowd;
    // A grid of symbols 170 twips apart, just wider than one marker, around the marker. It skips
    // the marker itself, and over the hole it keeps only the symbols whose left is under 4000 and
    // top over 5000.
    for (double top = 3500; top < 6800; top += 170) {
        for (double left = 3500; left < 7000; left += 170) {
            const TwipRect symbol{left, top, kMarker, kMarker};
            if (!Overlap(symbol, requests[0].Marker) &&
                (!Overlap(symbol, hole) || (left < 4000 && top > 5000))) {
                crowd.push_back(symbol);
            }
        }
    }
    const auto covered = [&crowd](const TwipRect& place) {
        return std::count_if(crowd.begin(), crowd.end(),
                             [&place](const TwipRect& s) { return Overlap(place, s); });
    };
    ASSERT_EQ(covered(hole), 1);
    // Every candidate here is covered by some symbol, so PlaceLabels must still place the name
    // rather than drop it.
    const auto crowded = PlaceLabels(requests, crowd, kWide);
    ASSERT_TRUE(crowded[0]);
    EXPECT_EQ(covered(*crowded[0]), 1);
    // No candidate covers fewer symbols than the chosen one.
    for (const TwipRect& place : LabelPlaces(requests[0].Marker, kText)) {
        EXPECT_LE(covered(*crowded[0]), covered(place));
    }
}

// The package's own cities, at each zoom step, as the cities layer draws them
// and the window arranges them; obstacles and airfields on or off.
struct Arranged {
    ViewerState state;
    std::map<std::string, int> markerOf;  // city name -> marker number

    Arranged(const testing::PackageDatabase& package, int zoomLevel, bool symbols) {
        package.OpenState(state);
        state.ZoomLevel = static_cast<std::int16_t>(zoomLevel);
        state.Picture2.Width = testing::PackageMapSize(zoomLevel).Width;
        state.Picture2.Height = testing::PackageMapSize(zoomLevel).Height;
        state.LayerFlags.ShowCities = 1;
        state.LayerFlags.ShowObjects = symbols ? 1 : 0;
        state.LayerFlags.ShowAirfields = symbols ? 1 : 0;
        // Airfields and objects are drawn before cities, so their symbols are in the pool when the
        // names are arranged.
        DrawAirfields(state);
        DrawObjects(state);
        DrawCities(state);
        ArrangeCityLabels(state, MarkerSize, TextSize);
        // Pool numbers start at 1. Only labelled markers are mapped, and a later marker with the
        // same caption replaces an earlier one.
        for (int n = 1; n <= state.MarkerPool.Count(); ++n) {
            if (state.MarkerPool.At(n).Label != 0) {
                markerOf[state.MarkerPool.LabelOf(n).Caption] = n;
            }
        }
    }

    // Every marker picture has the same square size, whatever its path.
    static std::optional<TwipSize> MarkerSize(const std::string&) {
        return TwipSize{kPackageMarkerSize, kPackageMarkerSize};
    }

    // The bold 11-pixel sans-serif of the canvas, by the widths of its
    // letters rounded up, its rim included.
    static TwipSize TextSize(const std::string& caption) {
        // The rim counts 2 pixels, then each letter adds its width. "Essen" gives 2 + 8 + 4 × 7 =
        // 38 pixels, which is 570 twips wide and 195 high.
        double pixels = 2;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(caption[i]);
            if ((c & 0xC0) == 0x80) {
                continue;  // a UTF-8 continuation byte: its letter is counted
            }
            pixels +=
                std::string_view("ijlI.,;:!' ").find(static_cast<char>(c)) != std::string_view::npos
                    ? 3.5
                : std::string_view("ftr()-/").find(static_cast<char>(c)) != std::string_view::npos
                    ? 4.5
                : std::string_view("mwMW").find(static_cast<char>(c)) != std::string_view::npos ? 10
                : (c >= 'A' && c <= 'Z') || c >= 0xC0                                           ? 8
                                                                                                : 7;
        }
        return {15 * pixels, 15 * 13.0};
    }

    const Marker& Of(const std::string& name) const {
        return state.MarkerPool.At(markerOf.at(name));
    }
    bool Named(const std::string& name) const {
        // A city counts as named only if it has a label and that label is visible.
        return markerOf.contains(name) && state.MarkerPool.LabelOf(Of(name)).Visible;
    }
};

struct Region {
    const char* name;
    double south, west, north, east;
    // Indexed by step − 1, so each region lists one set for each of the three steps.
    std::vector<std::vector<std::string>> namedAtStep;  // those that must have their names, by step
};

void PrintTo(const Region& r, std::ostream* os) {
    *os << r.name;
}

const Region kRegions[] = {
    {"Ruhr",
     51.15,
     6.6,
     51.65,
     7.65,
     {{"Essen", "Dortmund", "Düsseldorf", "Duisburg"},
      {"Essen", "Dortmund", "Düsseldorf", "Duisburg", "Bochum", "Gelsenkirchen"},
      {"Essen", "Dortmund", "Düsseldorf", "Duisburg", "Bochum", "Gelsenkirchen", "Oberhausen",
       "Herne", "Mülheim"}}},
    {"Rhein-Main",
     49.9,
     8.1,
     50.3,
     9.0,
     {{"Frankfurt am Main", "Wiesbaden"},
      {"Frankfurt am Main", "Wiesbaden", "Mainz", "Offenbach", "Hanau am Main"},
      {"Frankfurt am Main", "Wiesbaden", "Mainz", "Offenbach", "Hanau am Main",
       "Bad Homburg vor der Höhe"}}},
    {"Berlin", 52.3, 12.9, 52.7, 13.8, {{"Berlin"}, {"Berlin", "Potsdam"}, {"Berlin", "Potsdam"}}},
};

class DenseRegion : public ::testing::TestWithParam<Region> {
  protected:
    // All region cases share one copy of the package, made on first use.
    static testing::PackageDatabase& Package() {
        static testing::PackageDatabase package;
        return package;
    }
};

// At every zoom step, with and without the obstacles and airfields: every
// city of the two larger classes shown in the region has its name, the names
// a pilot looks for there are among them, and every name is trustworthy.
TEST_P(DenseRegion, EveryLargerCityShownHasATrustworthyName) {
    const Region& region = GetParam();
    for (const bool symbols : {false, true}) {
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(::testing::Message() << "step " << step << (symbols ? " with" : " without")
                                              << " obstacles and airfields");
            const Arranged arranged(Package(), step, symbols);
            const MarkerPoolModel& pool = arranged.state.MarkerPool;
            const TwipSize canvas = testing::PackageMapSize(step);
            const auto inRegion = [&](const Marker& m) {
                // The canvas is taken to span latitude 55 down to 47 and longitude 6 to 15. A
                // marker point halfway down therefore reads as latitude 51.
                const double latitude = 55 - (m.Top + 75) * 8 / canvas.Height;
                const double longitude = 6 + (m.Left + 75) * 9 / canvas.Width;
                return latitude >= region.south && latitude <= region.north &&
                       longitude >= region.west && longitude <= region.east;
            };
            std::vector<LabelRequest> requests;
            std::vector<std::optional<TwipRect>> places;
            for (const auto& [name, n] : arranged.markerOf) {
                const Marker& marker = pool.At(n);
                const MarkerLabel& label = pool.LabelOf(marker);
                EXPECT_EQ(label.Visible, marker.Visible) << name << ": a marker without its name";
                if (!marker.Visible || !inRegion(marker)) {
                    continue;
                }
                // Priority and text size are left empty because ExpectTrustworthy reads only each
                // request's marker.
                requests.push_back(
                    {0, {marker.Left, marker.Top, kPackageMarkerSize, kPackageMarkerSize}, {}});
                places.push_back(TwipRect{label.Left, label.Top, label.Width, label.Height});
                EXPECT_DOUBLE_EQ(label.Width, Arranged::TextSize(label.Caption).Width)
                    << name << ": the box is sized to the name on one line";
            }
            ExpectTrustworthy(requests, places, canvas);
            for (const std::string& name : region.namedAtStep[static_cast<std::size_t>(step - 1)]) {
                EXPECT_TRUE(arranged.Named(name)) << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Package, DenseRegion, ::testing::ValuesIn(kRegions),
                         [](const auto& tested) {
                             std::string name = tested.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// Whether a city keeps its name depends on the more important cities alone:
// the cities down to any one of them fare the same with the smaller ones
// left out. Over the whole package at every step.
TEST(LabelPlacement, SmallerCitiesNeverCostALargerOneItsName) {
    testing::PackageDatabase package;
    for (int step = 1; step <= 3; ++step) {
        const Arranged arranged(package, step, true);
        const MarkerPoolModel& pool = arranged.state.MarkerPool;
        std::vector<LabelRequest> requests;
        std::vector<TwipRect> symbols;
        for (int n = 1; n <= pool.Count(); ++n) {
            const Marker& m = pool.At(n);
            const TwipRect box{m.Left, m.Top, kPackageMarkerSize, kPackageMarkerSize};
            // Labelled markers compete for places. Other visible markers are obstacles, and hidden
            // ones are ignored.
            if (m.Label != 0) {
                const MarkerLabel& label = pool.LabelOf(m);
                requests.push_back({label.Priority, box, Arranged::TextSize(label.Caption)});
            } else if (m.Visible) {
                symbols.push_back(box);
            }
        }
        // The stable sort keeps pool order among equal priorities, matching the order in which
        // equal ones are decided.
        std::stable_sort(requests.begin(), requests.end(),
                         [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
        const auto all = PlaceLabels(requests, symbols, testing::PackageMapSize(step));
        for (const std::size_t keep : {std::size_t{10}, std::size_t{40}, std::size_t{120}}) {
            // min keeps the prefix within the request count when a step has fewer cities than
            // keep.
            const std::size_t kept = std::min(keep, requests.size());
            const std::vector<LabelRequest> larger(requests.begin(),
                                                   requests.begin() + static_cast<long>(kept));
            const auto alone = PlaceLabels(larger, symbols, testing::PackageMapSize(step));
            for (std::size_t i = 0; i < kept; ++i) {
                // Each of the first kept cities must be placed, or not placed, the same with or
                // without the smaller cities after them.
                EXPECT_EQ(alone[i].has_value(), all[i].has_value()) << "step " << step << ", " << i;
            }
        }
    }
}

// Cities and an obstacle in a marker pool, as after a redraw.
struct PoolOfCities {
    ViewerState state;
    PictureSizeOf pictureSize = [](const std::string&) {
        return std::optional<TwipSize>(TwipSize{kMarker, kMarker});
    };
    TextSizeOf textSize = [](const std::string& caption) {
        // Each byte of the caption adds 150 twips, so "Bochum" is 900 wide.
        return TwipSize{150.0 * static_cast<double>(caption.size()), 195};
    };

    PoolOfCities(double width, double height) {
        state.Picture2.Width = width;
        state.Picture2.Height = height;
    }

    int City(const char* name, int typ, double top, double left) {
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, "data/Object_" + std::to_string(typ) + ".gif");
        PlaceMarker(pool, n, top, left);
        // Marking the slot as a city source with Row equal to the slot number is what makes it a
        // city's marker.
        pool.At(n).Source = {.Kind = MarkerKind::City, .Row = static_cast<std::uint32_t>(n)};
        // The label starts off its final place, with typ passed in as well, so Arrange has to move
        // and size it.
        pool.GiveLabel(n) = MarkerLabel{name, top + 30, left + 230, true, typ};
        return n;
    }

    int Obstacle(double top, double left) {
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, "data/Object_01.gif");
        // An object marker with no label; Arrange treats it as an obstacle and leaves it shown.
        PlaceMarker(pool, n, top, left, "Mast");
        pool.At(n).Source = {.Kind = MarkerKind::Object, .Row = static_cast<std::uint32_t>(n)};
        return n;
    }

    void Arrange() { ArrangeCityLabels(state, pictureSize, textSize); }
};

// The names move, are sized to their text on one line and avoid the pool's
// obstacles; arranging the same pool again gives the same.
TEST(CityLabels, PoolNamesAreSizedToTheirTextAndAvoidObstacles) {
    PoolOfCities cities(20000, 20000);
    // The obstacle sits level with the city's marker and 50 twips into the name's first place to
    // its right.
    const int obstacle = cities.Obstacle(5000, 5000 + kMarker + kLabelStandoff + 50);
    const int bochum = cities.City("Bochum", 17, 5000, 5000);
    const MarkerPoolModel& pool = cities.state.MarkerPool;
    cities.Arrange();
    const MarkerLabel first = pool.LabelOf(bochum);
    ASSERT_TRUE(first.Visible);
    EXPECT_DOUBLE_EQ(first.Width, 150.0 * 6);
    EXPECT_DOUBLE_EQ(first.Height, 195);
    EXPECT_FALSE(Overlap({first.Left, first.Top, first.Width, first.Height},
                         {pool.At(obstacle).Left, pool.At(obstacle).Top, kMarker, kMarker}));
    // A second pass over the already arranged pool must give the same place and keep the obstacle
    // shown.
    cities.Arrange();
    EXPECT_DOUBLE_EQ(pool.LabelOf(bochum).Left, first.Left);
    EXPECT_DOUBLE_EQ(pool.LabelOf(bochum).Top, first.Top);
    EXPECT_TRUE(pool.At(obstacle).Visible);
}

// A city that gives way shows neither its name nor its marker; the larger
// one keeps both.
TEST(CityLabels, ACityThatGivesWayHidesItsMarker) {
    // The strip has room for a single 900-wide name right of the stacked markers.
    PoolOfCities cities(kMarker + kLabelStandoff + 900, 195);
    const double top = (195 - kMarker) / 2;
    const int bochum = cities.City("Bochum", 17, top, 0);
    const int herne = cities.City("Herne", 19, top, 0);
    cities.Arrange();
    const MarkerPoolModel& pool = cities.state.MarkerPool;
    EXPECT_TRUE(pool.LabelOf(bochum).Visible);
    EXPECT_TRUE(pool.At(bochum).Visible);
    EXPECT_FALSE(pool.LabelOf(herne).Visible);
    EXPECT_FALSE(pool.At(herne).Visible);
}

TEST(CityLabels, DrawerGivesLargerCitiesTheHigherClaim) {
    testing::FixtureDatabase database;
    // Three cities with typ 17, 18 and 19, inserted in that order.
    database.Exec(
        "INSERT INTO Staedte VALUES ('Essen', 17, 51.45, 7.01);"
        "INSERT INTO Staedte VALUES ('Bottrop', 18, 51.52, 6.92);"
        "INSERT INTO Staedte VALUES ('Gladbeck', 19, 51.57, 6.99);");
    testing::StateOn on(database);
    on.state.ZoomLevel = 3;
    on.state.LayerFlags.ShowCities = 1;
    DrawCities(on.state);
    ASSERT_EQ(MarkerCount(on.state.MarkerPool), 3);
    // Each label's priority equals its city's typ, and the pool order follows the order of the
    // rows.
    EXPECT_EQ(on.state.MarkerPool.LabelOf(1).Priority, 17);
    EXPECT_EQ(on.state.MarkerPool.LabelOf(2).Priority, 18);
    EXPECT_EQ(on.state.MarkerPool.LabelOf(3).Priority, 19);
}

}  // namespace
}  // namespace quorvel::viewer
