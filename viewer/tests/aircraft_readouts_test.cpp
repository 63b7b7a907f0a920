// Distance and bearing over the Earth, and the live aircraft's readouts in
// both languages.

#include "viewer/core/aircraft/aircraft_readouts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testkit/german_numbers.h"
#include "viewer/core/geometry/great_circle.h"

namespace quorvel::viewer {
namespace {

// Reference values from the vector form (atan2 of the cross and dot products
// of the two points' unit vectors) on the same sphere; LAX to JFK is the
// classic worked example (0.623585 rad, initial course 65.89 degrees).
TEST(GreatCircle, GivesKnownDistancesAndBearings) {
    // Degrees and minutes are turned into decimal degrees, and west longitudes are negative.
    const GeoPoint lax{33 + 57.0 / 60, -(118 + 24.0 / 60)};
    const GeoPoint jfk{40 + 38.0 / 60, -(73 + 47.0 / 60)};
    const GeoPoint hamburg{53.6304, 9.9882};
    const GeoPoint munich{48.3538, 11.7861};
    // The distance is in nautical miles. The bearing is in degrees clockwise from north: the
    // one-degree cases expect 0 going north, 180 going south and 270 going west.
    const struct {
        const char* name;
        GeoPoint from;
        GeoPoint to;
        double nm;
        double bearing;
    } cases[] = {
        {"LAX to JFK", lax, jfk, 2145.1745, 65.8922},
        {"Hamburg to Munich", hamburg, munich, 323.9855, 167.1910},
        {"Munich to Hamburg", munich, hamburg, 323.9855, 348.5896},
        {"Hamburg to Frankfurt", hamburg, {50.0333, 8.5706}, 222.2722, 194.2477},
        {"a degree north", {50, 8}, {51, 8}, 60.0405, 0},
        {"a degree south", {52, 10}, {51, 10}, 60.0405, 180},
        {"a degree west on the equator", {0, 10}, {0, 9}, 60.0405, 270},
        {"a quarter of the equator east", {0, 0}, {0, 90}, 5403.6486, 90},
        {"over the date line westwards", {0, -179.5}, {0, 179.5}, 60.0405, 270},
        {"pole to pole", {90, 0}, {-90, 0}, 10807.2972, 180},
        {"a city block east in Berlin", {52.5, 13.4}, {52.5, 13.41}, 0.3655, 89.9960},
    };
    // The tolerance of 1e-3 nautical miles is under two metres. The date-line case expects the
    // one-degree distance, so the shorter way across ±180 must be taken. Pole to pole is twice the
    // quarter of the equator.
    for (const auto& c : cases) {
        EXPECT_NEAR(GreatCircleNm(c.from, c.to), c.nm, 1e-3) << c.name;
        EXPECT_NEAR(InitialBearingDegrees(c.from, c.to), c.bearing, 1e-3) << c.name;
    }
}

// These are exact comparisons: a point to itself must give exactly 0 and bearing 0, not a tiny
// remainder or 360.
TEST(GreatCircle, APointToItselfIsNoDistanceAndBearsNorth) {
    for (const GeoPoint at : {GeoPoint{52.5, 13.4}, GeoPoint{0, 0}, GeoPoint{-33.9, 151.2}}) {
        EXPECT_EQ(GreatCircleNm(at, at), 0.0);
        EXPECT_EQ(InitialBearingDegrees(at, at), 0.0);
    }
    // (10, 20) and (-10, -160) lie opposite each other, so the expected value is the same half
    // circumference as pole to pole.
    const double antipode = GreatCircleNm({10, 20}, {-10, -160});
    EXPECT_NEAR(antipode, 10807.2972, 1e-3) << "no NaN where rounding pushes past 1";
}

TEST(GreatCircle, BearingsStayBelow360) {
    // The loop steps the destination's longitude across due north in 1e-10 degree steps. A result
    // of -0.0000001 wrapped up by 360 would give 360, so the check is that every bearing falls in
    // [0, 360).
    for (double east = -1e-9; east <= 1e-9; east += 1e-10) {
        const double bearing = InitialBearingDegrees({50, 8}, {51, 8 + east});
        EXPECT_GE(bearing, 0.0);
        EXPECT_LT(bearing, 360.0);
    }
}

// Headings in three digits with north as 360, feet and knots whole.
TEST(AircraftReadouts, ShowEachValueAsPilotsReadIt) {
    using Readout = std::string (*)(std::optional<double>, Language);
    const Readout heading = HeadingReadout;
    const Readout altitude = AltitudeReadout;
    const Readout speed = GroundSpeedReadout;
    // Inputs are degrees, metres and metres per second. Heading rounds to a whole degree and shows
    // 0 as 360: 0.4 and 359.6 both round to 360, while 0.6 gives 001. Altitude 11 m / 0.3048 =
    // 36.09 ft gives 36, and -430 m gives -1410.76, shown as -1411. Speed 230 m/s × 3600 / 1852 =
    // 447.09 kt gives 447. A missing value shows "---" in place of the digits.
    const struct {
        Readout readout;
        std::optional<double> value;
        const char* german;
        const char* english;
    } cases[] = {
        {heading, 45.0, "Steuerkurs 045°", "Heading 045°"},
        {heading, 5.4, "Steuerkurs 005°", "Heading 005°"},
        {heading, 193.7, "Steuerkurs 194°", "Heading 194°"},
        {heading, 0.0, "Steuerkurs 360°", "Heading 360°"},
        {heading, 0.4, "Steuerkurs 360°", "Heading 360°"},
        {heading, 359.6, "Steuerkurs 360°", "Heading 360°"},
        {heading, 359.4, "Steuerkurs 359°", "Heading 359°"},
        {heading, 0.6, "Steuerkurs 001°", "Heading 001°"},
        {heading, std::nullopt, "Steuerkurs ---°", "Heading ---°"},
        {altitude, 3048.0, "Höhe 10000 ft", "Altitude 10000 ft"},
        {altitude, 0.0, "Höhe 0 ft", "Altitude 0 ft"},
        {altitude, 11.0, "Höhe 36 ft", "Altitude 36 ft"},  // 36.09
        {altitude, -430.0, "Höhe -1411 ft", "Altitude -1411 ft"},
        {altitude, std::nullopt, "Höhe --- ft", "Altitude --- ft"},
        {speed, 1852.0 / 3600 * 250, "Grundgeschwindigkeit 250 kt", "Ground speed 250 kt"},
        {speed, 230.0, "Grundgeschwindigkeit 447 kt", "Ground speed 447 kt"},  // 447.09
        {speed, 0.0, "Grundgeschwindigkeit 0 kt", "Ground speed 0 kt"},
        {speed, std::nullopt, "Grundgeschwindigkeit --- kt", "Ground speed --- kt"},
    };
    // Each case is checked in both languages, and only the words differ.
    for (const auto& c : cases) {
        EXPECT_EQ(c.readout(c.value, Language::German), c.german);
        EXPECT_EQ(c.readout(c.value, Language::English), c.english);
    }
}

TEST(AircraftReadouts, DistanceAndBearingToThePointer) {
    const GeoPoint hamburg{53.6304, 9.9882};
    // The distance keeps one decimal with the language's mark, and the bearing takes the heading
    // form. 0.3655 NM shows as 0.4, and 89.996° as 090°. When both points are the same, the
    // bearing shows "---" even though InitialBearingDegrees gives 0 there. With no aircraft, both
    // values show "---".
    const struct {
        std::optional<GeoPoint> aircraft;
        GeoPoint pointer;
        const char* german;
        const char* english;
    } cases[] = {
        {hamburg, {48.3538, 11.7861}, "Zum Zeiger: 324,0 NM, 167°", "To pointer: 324.0 NM, 167°"},
        {GeoPoint{50, 8}, {51, 8}, "Zum Zeiger: 60,0 NM, 360°", "To pointer: 60.0 NM, 360°"},
        {GeoPoint{52.5, 13.4},
         {52.5, 13.41},
         "Zum Zeiger: 0,4 NM, 090°",
         "To pointer: 0.4 NM, 090°"},
        {hamburg, hamburg, "Zum Zeiger: 0,0 NM, ---°", "To pointer: 0.0 NM, ---°"},
        {std::nullopt, hamburg, "Zum Zeiger: --- NM, ---°", "To pointer: --- NM, ---°"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointerReadout(c.aircraft, c.pointer, Language::German), c.german);
        EXPECT_EQ(PointerReadout(c.aircraft, c.pointer, Language::English), c.english);
    }
}

// Four decimals with the language's mark and the hemispheres' letters (east
// is "O" in German); "---" before the aircraft is read.
TEST(AircraftReadouts, ThePositionInTheWindowsNumberForm) {
    // Minus 0.00001 rounds to 0.0000 but still shows S, so the hemisphere follows the value's sign
    // rather than the rounded digits. Longitude 0 counts as east.
    const struct {
        std::optional<GeoPoint> aircraft;
        const char* german;
        const char* english;
    } cases[] = {
        {GeoPoint{50.033333, 8.570556}, "Position 50,0333° N, 8,5706° O",
         "Position 50.0333° N, 8.5706° E"},
        {GeoPoint{-33.86885, -151.20929}, "Position 33,8689° S, 151,2093° W",
         "Position 33.8689° S, 151.2093° W"},
        {GeoPoint{-0.00001, 0}, "Position 0,0000° S, 0,0000° O", "Position 0.0000° S, 0.0000° E"},
        {std::nullopt, "Position ---", "Position ---"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionReadout(c.aircraft, Language::German), c.german);
        EXPECT_EQ(PositionReadout(c.aircraft, Language::English), c.english);
    }
}

// The window's toolkit sets the user's locale at start; a German one must
// not turn the English readout's point into a comma.
TEST(AircraftReadouts, IgnoreTheRunningLocale) {
    // The test only means something while a locale with a comma mark is in force, so it is skipped
    // when german.active() reports that none is.
    const testkit::GermanNumbers german;
    if (!german.active()) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    // The English texts must still carry points: 50.5 to four places is 50.5000.
    EXPECT_EQ(PointerReadout(GeoPoint{50, 8}, {51, 8}, Language::English),
              "To pointer: 60.0 NM, 360°");
    EXPECT_EQ(PositionReadout(GeoPoint{50.5, 8.25}, Language::English),
              "Position 50.5000° N, 8.2500° E");
}

}  // namespace
}  // namespace quorvel::viewer
