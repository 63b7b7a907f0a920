#include "viewer/core/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "viewer/core/city_labels.h"
#include "viewer/core/database_layers.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

constexpr double kMarker = 165;  // an 11-pixel city marker
constexpr TwipSize kText{1000, 400};
constexpr TwipSize kWide{20000, 20000};

bool Overlap(const TwipRect& a, const TwipRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

LabelRequest City(int priority, double top, double left, TwipSize text = kText) {
    return LabelRequest{priority, TwipRect{left, top, kMarker, kMarker}, text};
}

// What a reader needs: no label over another label or over any city marker,
// none outside the map.
void ExpectReadable(const std::vector<LabelRequest>& requests,
                    const std::vector<std::optional<TwipRect>>& places, TwipSize canvas) {
    ASSERT_EQ(places.size(), requests.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) {
            continue;
        }
        const TwipRect& label = *places[i];
        EXPECT_GE(label.Left, 0);
        EXPECT_GE(label.Top, 0);
        EXPECT_LE(label.Left + label.Width, canvas.Width);
        EXPECT_LE(label.Top + label.Height, canvas.Height);
        for (std::size_t j = 0; j < places.size(); ++j) {
            EXPECT_FALSE(Overlap(label, requests[j].Marker)) << i << " over marker " << j;
            if (j != i && places[j]) {
                EXPECT_FALSE(Overlap(label, *places[j])) << i << " over label " << j;
            }
        }
    }
}

TEST(LabelPlacement, AloneTheLabelStandsRightOfItsMarker) {
    const std::vector<LabelRequest> requests{City(17, 5000, 5000)};
    const auto places = PlaceLabels(requests, kWide);
    ASSERT_TRUE(places[0]);
    EXPECT_DOUBLE_EQ(places[0]->Left, 5000 + kMarker + kLabelGap);
    EXPECT_DOUBLE_EQ(places[0]->Top, 5000 + (kMarker - kText.Height) / 2);
    EXPECT_DOUBLE_EQ(places[0]->Width, kText.Width);
}

TEST(LabelPlacement, NeighbourToTheRightPushesTheLabelElsewhere) {
    // The next city's marker lies where the label would go.
    const std::vector<LabelRequest> requests{City(17, 5000, 5000), City(17, 5000, 5600)};
    const auto places = PlaceLabels(requests, kWide);
    ASSERT_TRUE(places[0]);
    EXPECT_NE(places[0]->Top, 5000 + (kMarker - kText.Height) / 2);
    ExpectReadable(requests, places, kWide);
}

TEST(LabelPlacement, AtTheMapsRightEdgeTheLabelGoesLeft) {
    const std::vector<LabelRequest> requests{City(17, 5000, kWide.Width - kMarker)};
    const auto places = PlaceLabels(requests, kWide);
    ASSERT_TRUE(places[0]);
    EXPECT_DOUBLE_EQ(places[0]->Left, kWide.Width - kMarker - kLabelGap - kText.Width);
}

struct CompeteCase {
    const char* name;
    int firstPriority, secondPriority;
    bool firstWins;
};

void PrintTo(const CompeteCase& c, std::ostream* os) {
    *os << c.name;
}

const CompeteCase kCompeteCases[] = {
    {"larger city given first", 17, 19, true},
    {"larger city given second", 19, 17, false},
    {"middle against small", 19, 18, false},
    {"same class: the first in the table (the more populous)", 18, 18, true},
};

class CompeteTable : public ::testing::TestWithParam<CompeteCase> {};

// Two cities on one spot of a map strip with room for one label only.
TEST_P(CompeteTable, LargerCityWinsTheOnlyPlace) {
    const CompeteCase& c = GetParam();
    const TwipSize strip{kMarker + kLabelGap + kText.Width, kText.Height};
    const double top = (kText.Height - kMarker) / 2;
    const std::vector<LabelRequest> requests{City(c.firstPriority, top, 0),
                                             City(c.secondPriority, top, 0)};
    const auto places = PlaceLabels(requests, strip);
    EXPECT_EQ(places[0].has_value(), c.firstWins);
    EXPECT_EQ(places[1].has_value(), !c.firstWins);
}

INSTANTIATE_TEST_SUITE_P(Classes, CompeteTable, ::testing::ValuesIn(kCompeteCases));

// A crowded region like the Ruhr: forty cities within a few kilometres.
std::vector<LabelRequest> CrowdedRegion() {
    std::vector<LabelRequest> requests;
    unsigned seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 3000);
    };
    for (int i = 0; i < 40; ++i) {
        const double top = 8000 + next();
        const double left = 8000 + next();
        requests.push_back(
            City(i < 5 ? 17 : (i < 15 ? 18 : 19), top, left, TwipSize{600.0 + 40 * (i % 7), 255}));
    }
    return requests;
}

TEST(LabelPlacement, CrowdedRegionStaysReadable) {
    const auto requests = CrowdedRegion();
    const auto places = PlaceLabels(requests, kWide);
    ExpectReadable(requests, places, kWide);
    EXPECT_GT(std::count_if(places.begin(), places.end(), [](const auto& p) { return p; }), 10);
}

// Smaller cities never take a larger city's place: the larger cities' labels
// are the same with or without the smaller ones on the map.
TEST(LabelPlacement, SmallerCitiesDoNotMoveLargerOnes) {
    const auto all = CrowdedRegion();
    const auto withAll = PlaceLabels(all, kWide);
    for (const int largest : {17, 18}) {
        std::vector<LabelRequest> larger;
        std::vector<std::size_t> from;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].Priority <= largest) {
                larger.push_back(all[i]);
                from.push_back(i);
            }
        }
        // Their markers still block: the same cities' markers stay on the map.
        std::vector<LabelRequest> markersOnly = larger;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].Priority > largest) {
                markersOnly.push_back(LabelRequest{1000, all[i].Marker, TwipSize{1e9, 1e9}});
            }
        }
        const auto alone = PlaceLabels(markersOnly, kWide);
        for (std::size_t k = 0; k < larger.size(); ++k) {
            ASSERT_EQ(alone[k].has_value(), withAll[from[k]].has_value()) << from[k];
            if (alone[k]) {
                EXPECT_DOUBLE_EQ(alone[k]->Top, withAll[from[k]]->Top);
                EXPECT_DOUBLE_EQ(alone[k]->Left, withAll[from[k]]->Left);
            }
        }
    }
}

// The pool after a redraw: visible labels move, a hidden city's label stays
// out of the competition.
TEST(CityLabels, PoolLabelsGetReadablePlaces) {
    ViewerState state;
    state.Picture2.Width = state.Picture2.Height = 20000;
    MarkerPoolModel& pool = state.MarkerPool;
    const auto city = [&pool](const char* name, int typ, double top, double left, bool shown) {
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, "data/Object_" + std::to_string(typ) + ".gif");
        if (shown) {
            PlaceMarker(pool, n, top, left);
        }
        pool.GiveLabel(n) = MarkerLabel{name, top + 30, left + 230, shown, typ};
        return n;
    };
    const int small = city("Herne", 19, 5000, 5000, true);
    const int large = city("Bochum", 17, 5020, 5100, true);
    const int hidden = city("Witten", 19, 5000, 5300, false);
    const PictureSizeOf pictureSize = [](const std::string&) {
        return std::optional<TwipSize>(TwipSize{kMarker, kMarker});
    };
    const TextSizeOf textSize = [](const std::string& caption) {
        return TwipSize{150.0 * static_cast<double>(caption.size()), 255};
    };
    ArrangeCityLabels(state, pictureSize, textSize);
    const MarkerLabel& big = pool.LabelOf(large);
    ASSERT_TRUE(big.Visible);
    EXPECT_DOUBLE_EQ(big.Left, 5100 + kMarker + kLabelGap);  // its first choice
    const MarkerLabel& other = pool.LabelOf(small);
    ASSERT_TRUE(other.Visible);
    const TwipRect smallBox{other.Left, other.Top, 150.0 * 5, 255};
    EXPECT_FALSE(Overlap(smallBox, TwipRect{big.Left, big.Top, 150.0 * 6, 255}));
    EXPECT_FALSE(Overlap(smallBox, TwipRect{5100, 5020, kMarker, kMarker}));
    EXPECT_FALSE(pool.LabelOf(hidden).Visible);
    EXPECT_DOUBLE_EQ(pool.LabelOf(hidden).Left, 5300 + 230);
}

TEST(CityLabels, DrawerGivesLargerCitiesTheHigherClaim) {
    testing::FixtureDatabase database;
    database.Exec(
        "INSERT INTO Staedte VALUES ('Essen', 17, 51.45, 7.01);"
        "INSERT INTO Staedte VALUES ('Bottrop', 18, 51.52, 6.92);"
        "INSERT INTO Staedte VALUES ('Gladbeck', 19, 51.57, 6.99);");
    testing::StateOn on(database);
    on.state.ZoomLevel = 3;
    on.state.LayerFlags.ShowCities = 1;
    DrawCities(on.state);
    ASSERT_EQ(MarkerCount(on.state.MarkerPool), 3);
    EXPECT_EQ(on.state.MarkerPool.LabelOf(1).Priority, 17);
    EXPECT_EQ(on.state.MarkerPool.LabelOf(2).Priority, 18);
    EXPECT_EQ(on.state.MarkerPool.LabelOf(3).Priority, 19);
}

}  // namespace
}  // namespace quorvel::viewer
