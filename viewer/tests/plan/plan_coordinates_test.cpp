/*
 * Tests the text forms of a plan's positions. A PLN coordinate is a hemisphere letter, whole
 * degrees, '*', and decimal minutes ending in an apostrophe. An altitude is signed feet with two
 * decimals. A world position gives degrees, minutes and seconds plus an altitude. Reading must
 * accept the listed spellings and refuse all others. Writing must round to hundredths of a minute,
 * carry into the degree, and read back to the same text.
 */
#include "viewer/core/plan/plan_coordinates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvel::viewer::plan {
namespace {

struct ReadCase {
    const char* text;
    Axis axis;
    std::optional<double> degrees;
};

// Both spellings other programs write, each hemisphere, and what must be
// refused rather than read as something else.
TEST(PlnCoordinate, ReadsEverySpellingAndRefusesTheRest) {
    // An empty degrees field means the text must be refused. Example: "N50* 01.98'" reads as 50 +
    // 1.98/60 ≈ 50.033 degrees. Degree digits may be padded or not, the space after '*' is
    // optional, and surrounding blanks are dropped. The letter must match the axis, minutes stay
    // under 60, and degrees stay within 90 or 180.
    const ReadCase cases[] = {
        {"N50* 01.98'", Axis::Latitude, 50 + 1.98 / 60},
        {"N50* 1.98'", Axis::Latitude, 50 + 1.98 / 60},
        {"E008* 34.26'", Axis::Longitude, 8 + 34.26 / 60},
        {"E8* 34.26'", Axis::Longitude, 8 + 34.26 / 60},
        {"E8*34.26'", Axis::Longitude, 8 + 34.26 / 60},
        {" S33* 56.76' ", Axis::Latitude, -(33 + 56.76 / 60)},
        {"W118* 24.48'", Axis::Longitude, -(118 + 24.48 / 60)},
        {"N00* 00.00'", Axis::Latitude, 0.0},
        {"N90* 00.00'", Axis::Latitude, 90.0},
        {"W180* 0'", Axis::Longitude, -180.0},
        {"E008* 34'", Axis::Longitude, 8 + 34.0 / 60},
        {"E008* 34.26'", Axis::Latitude, std::nullopt},  // longitude letter
        {"N50* 01.98'", Axis::Longitude, std::nullopt},
        {"N50* 60.00'", Axis::Latitude, std::nullopt},
        {"N90* 00.01'", Axis::Latitude, std::nullopt},
        {"E180* 00.01'", Axis::Longitude, std::nullopt},
        {"N50.5* 01.98'", Axis::Latitude, std::nullopt},
        {"N50 01.98'", Axis::Latitude, std::nullopt},
        {"N50* 01.98", Axis::Latitude, std::nullopt},
        {"N50* 01.98'x", Axis::Latitude, std::nullopt},
        {"N-50* 01.98'", Axis::Latitude, std::nullopt},
        {"N50* 1,98'", Axis::Latitude, std::nullopt},  // a German decimal comma
        {"n50* 01.98'", Axis::Latitude, std::nullopt},
        {"", Axis::Latitude, std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ParsePlnCoordinate(c.text, c.axis);
        // Checking presence first means a refused text is never dereferenced.
        ASSERT_EQ(read.has_value(), c.degrees.has_value());
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.degrees);
        }
    }
}

struct WriteCase {
    double degrees;
    Axis axis;
    const char* text;
};

TEST(PlnCoordinate, WritesLatitudeInTwoDigitsLongitudeInThreeAndCarriesTheMinute) {
    // Latitude is written with two degree digits and longitude with three. Minutes are rounded
    // before the degree is split off, so 7°59.995' becomes "N08* 00.00'" and not "N07* 60.00'".
    // −0.00001 rounds to zero and takes N or E, not S or W.
    const WriteCase cases[] = {
        {50 + 1.98 / 60, Axis::Latitude, "N50* 01.98'"},
        {8 + 34.26 / 60, Axis::Longitude, "E008* 34.26'"},
        {-(33 + 56.76 / 60), Axis::Latitude, "S33* 56.76'"},
        {-(118 + 24.48 / 60), Axis::Longitude, "W118* 24.48'"},
        {7 + 59.995 / 60, Axis::Latitude, "N08* 00.00'"},   // 59.995 carries
        {32 + 59.995 / 60, Axis::Latitude, "N33* 00.00'"},  // though a hair below in binary
        {7 + 59.994 / 60, Axis::Latitude, "N07* 59.99'"},
        {-(9 + 59.996 / 60), Axis::Longitude, "W010* 00.00'"},
        {-0.00001, Axis::Latitude, "N00* 00.00'"},  // rounds to zero: north
        {-0.00001, Axis::Longitude, "E000* 00.00'"},
        {0, Axis::Longitude, "E000* 00.00'"},
        {90, Axis::Latitude, "N90* 00.00'"},
        {-180, Axis::Longitude, "W180* 00.00'"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatPlnCoordinate(c.degrees, c.axis), c.text);
    }
}

// What is written reads back within the half hundredth of a minute it was
// rounded to, over a grid of both hemispheres.
TEST(PlnCoordinate, WrittenCoordinatesReadBackToTheirRounding) {
    // The uneven step spreads values over both hemispheres. Latitude takes half the value, so it
    // stays within ±90.
    for (double degrees = -179.9; degrees < 180; degrees += 7.3337) {
        for (const Axis axis : {Axis::Latitude, Axis::Longitude}) {
            const double value = axis == Axis::Latitude ? degrees / 2 : degrees;
            const std::string text = FormatPlnCoordinate(value, axis);
            const auto read = ParsePlnCoordinate(text, axis);
            ASSERT_TRUE(read) << text;
            // 0.005/60 degrees is half a hundredth of a minute; the 1e-12 absorbs floating-point
            // error.
            EXPECT_NEAR(*read, value, 0.005 / 60 + 1e-12) << text;
            // Writing the value read back must give the same text, so rounding is stable.
            EXPECT_EQ(FormatPlnCoordinate(*read, axis), text);
        }
    }
}

TEST(PlnAltitude, KeepsItsSignSixDigitsAndTwoDecimals) {
    // The sign is always written, and the integer part is padded to six digits with two decimals.
    // A larger number widens the field, as in "+1234567.89". −0.001 rounds to zero and is written
    // with "+".
    const struct {
        double feet;
        const char* text;
    } written[] = {
        {364, "+000364.00"},    {-12.5, "-000012.50"},    {0, "+000000.00"},
        {-0.001, "+000000.00"}, {1486.004, "+001486.00"}, {1234567.891, "+1234567.89"},
    };
    for (const auto& c : written) {
        EXPECT_EQ(FormatPlnAltitude(c.feet), c.text);
        EXPECT_NEAR(*ParsePlnAltitude(c.text), c.feet, 0.005);
    }
    // Reading takes an optional sign and surrounding blanks. It refuses an empty text, a sign
    // alone, an exponent, a unit suffix and a doubled sign.
    const struct {
        const char* text;
        std::optional<double> feet;
    } read[] = {
        {"364", 364.0},      {"-5.5", -5.5},        {" +000364.00 ", 364.0}, {"", std::nullopt},
        {"+", std::nullopt}, {"1e3", std::nullopt}, {"12ft", std::nullopt},  {"--1", std::nullopt},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePlnAltitude(c.text), c.feet);
    }
}

TEST(WorldPosition, ReadsDegreesMinutesAndSeconds) {
    // Latitude, longitude and altitude are separated by commas. 50° 1' 59" = 50 + 1/60 + 59/3600 ≈
    // 50.0331 degrees.
    const auto read = ParseWorldPosition("N50° 1' 59.00\",E8° 34' 14.00\",+000364.00");
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(read->Position.Latitude, 50 + 1.0 / 60 + 59.0 / 3600);
    EXPECT_DOUBLE_EQ(read->Position.Longitude, 8 + 34.0 / 60 + 14.0 / 3600);
    EXPECT_DOUBLE_EQ(read->AltitudeFeet, 364);
    const auto south = ParseWorldPosition("S33° 56' 45.60\",W118° 24' 28.80\",-000010.00");
    ASSERT_TRUE(south);
    EXPECT_DOUBLE_EQ(south->Position.Latitude, -(33 + 56.0 / 60 + 45.6 / 3600));
    EXPECT_DOUBLE_EQ(south->Position.Longitude, -(118 + 24.0 / 60 + 28.8 / 3600));
    EXPECT_DOUBLE_EQ(south->AltitudeFeet, -10);
    // Each form breaks one part: no altitude, 60 seconds, decimal minutes, swapped axis letters,
    // or the PLN coordinate form in place of degrees, minutes and seconds.
    for (const char* broken : {
             "N50° 1' 59.00\",E8° 34' 14.00\"",       // no altitude
             "N50° 1' 60.00\",E8° 34' 14.00\",+0",    // 60 seconds
             "N50° 1.5' 59.00\",E8° 34' 14.00\",+0",  // decimal minutes
             "E50° 1' 59.00\",N8° 34' 14.00\",+0",    // swapped
             "N50* 01.98',E008* 34.26',+000364.00",   // the profile form
         }) {
        EXPECT_FALSE(ParseWorldPosition(broken)) << broken;
    }
}

}  // namespace
}  // namespace quorvel::viewer::plan
