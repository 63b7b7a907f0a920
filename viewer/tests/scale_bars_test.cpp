// The scale bars measure what they say on the earth, in both directions.

#include "viewer/core/geometry/scale_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "viewer/core/geometry/great_circle.h"
#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer {
namespace {

constexpr double kPixel = 15;  // twips
constexpr double kLongest = 110 * kPixel;

// The three zoom steps' maps of the package.
constexpr TwipSize kStep1{10020, 11760};
constexpr TwipSize kStep2{20055, 23535};
constexpr TwipSize kStep3{40095, 47055};

double Kilometres(const ScaleBar& bar, double nauticalMiles) {
    return bar.Unit == ScaleUnit::Kilometres ? nauticalMiles * kKilometresPerNauticalMile
                                             : nauticalMiles;
}

bool IsRound(double length) {
    const double power = std::pow(10.0, std::floor(std::log10(length)));
    for (const double step : {1.0, 2.0, 5.0}) {
        if (std::abs(length - step * power) < 1e-9 * power) {
            return true;
        }
    }
    return false;
}

struct BarCase {
    TwipSize canvas;
    double latitude;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.canvas.Width << " x " << c.canvas.Height << " at " << c.latitude;
}

class ScaleBarsTable : public ::testing::TestWithParam<BarCase> {};

// Each bar laid off from a place at the latitude, east or north as its
// direction says, spans its length on the great circle, within a pixel; it
// is a round length no longer than allowed and not a step too short.
TEST_P(ScaleBarsTable, EachBarSpansItsLengthOnTheEarthInItsDirection) {
    const BarCase& c = GetParam();
    const ScaleBars bars = ScaleBarsAt(c.canvas, c.latitude, kLongest, kLongest / 2);
    const GeoPoint place{c.latitude, 10.5};
    const MapPoint at = GeoToCanvas(c.canvas, place);
    for (const ScaleBar& bar :
         {bars.AcrossKilometres, bars.AcrossMiles, bars.DownKilometres, bars.DownMiles}) {
        const bool across = bar.Direction == ScaleDirection::EastWest;
        const MapPoint end =
            across ? MapPoint{at.Top, at.Left + bar.Twips} : MapPoint{at.Top - bar.Twips, at.Left};
        const MapPoint pixelOn =
            across ? MapPoint{at.Top, at.Left + kPixel} : MapPoint{at.Top - kPixel, at.Left};
        const double onEarth = Kilometres(bar, GreatCircleNm(place, CanvasToGeo(c.canvas, end)));
        const double pixel = Kilometres(bar, GreatCircleNm(place, CanvasToGeo(c.canvas, pixelOn)));
        const double longest = across ? kLongest : kLongest / 2;
        EXPECT_NEAR(onEarth, bar.Length, pixel) << UnitText(bar.Unit) << " across " << across;
        EXPECT_TRUE(IsRound(bar.Length)) << bar.Length;
        EXPECT_LE(bar.Twips, longest);
        EXPECT_GT(bar.Twips, longest / 2.5) << "a step of the scale too short";
    }
}

INSTANTIATE_TEST_SUITE_P(StepsAndLatitudes, ScaleBarsTable,
                         ::testing::Values(BarCase{kStep1, 47.3}, BarCase{kStep1, 51},
                                           BarCase{kStep1, 54.8}, BarCase{kStep2, 50.11},
                                           BarCase{kStep3, 47.6}, BarCase{kStep3, 53.5}));

struct KnownCase {
    const char* name;
    GeoPoint from, to;
    ScaleDirection direction;  // the one the two places lie along
};

void PrintTo(const KnownCase& c, std::ostream* os) {
    *os << c.name;
}

const KnownCase kKnownCases[] = {
    {"Frankfurt to Darmstadt's latitude",
     {50.1109, 8.6821},
     {49.8728, 8.6821},
     ScaleDirection::NorthSouth},
    {"Flensburg to Sylt's longitude", {54.7937, 9.4469}, {54.7937, 8.3}, ScaleDirection::EastWest},
    {"Munich to Rosenheim's longitude",
     {48.1351, 11.582},
     {48.1351, 12.1289},
     ScaleDirection::EastWest},
    {"Kiel to Hamburg's latitude",
     {54.3233, 10.1228},
     {53.5511, 10.1228},
     ScaleDirection::NorthSouth},
};

class KnownDistanceTable : public ::testing::TestWithParam<KnownCase> {};

// The distance between two places read off the map with the bar of their
// direction, at the scale of their latitude, is their great-circle distance;
// the other direction's bar would read it wrong by more than a kilometre.
TEST_P(KnownDistanceTable, TheBarOfTheDirectionReadsTheGreatCircleDistance) {
    const KnownCase& c = GetParam();
    const double middle = (c.from.Latitude + c.to.Latitude) / 2;
    const ScaleBars bars = ScaleBarsAt(kStep2, middle, kLongest, kLongest);
    const MapPoint a = GeoToCanvas(kStep2, c.from);
    const MapPoint b = GeoToCanvas(kStep2, c.to);
    const double onMap = std::hypot(a.Top - b.Top, a.Left - b.Left);
    const bool northSouth = c.direction == ScaleDirection::NorthSouth;
    const ScaleBar& own = northSouth ? bars.DownKilometres : bars.AcrossKilometres;
    const ScaleBar& other = northSouth ? bars.AcrossKilometres : bars.DownKilometres;
    const double truth = GreatCircleNm(c.from, c.to) * kKilometresPerNauticalMile;
    EXPECT_NEAR(onMap / own.Twips * own.Length, truth, 0.1);
    EXPECT_GT(std::abs(onMap / other.Twips * other.Length - truth), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Places, KnownDistanceTable, ::testing::ValuesIn(kKnownCases));

TEST(ScaleBars, DirectionsAreNamedInTheWindowsLanguage) {
    EXPECT_EQ(DirectionText(ScaleDirection::EastWest, Language::German), "O–W");
    EXPECT_EQ(DirectionText(ScaleDirection::EastWest, Language::English), "E–W");
    EXPECT_EQ(DirectionText(ScaleDirection::NorthSouth, Language::German), "N–S");
    EXPECT_EQ(DirectionText(ScaleDirection::NorthSouth, Language::English), "N–S");
}

}  // namespace
}  // namespace quorvel::viewer
