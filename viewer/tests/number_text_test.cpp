/*
 * Tests the helpers that turn numbers into text and back. ReplaceText does 1-based, count-limited
 * replacement in binary or case-blind mode, and refuses some inputs with nullopt. CoordinateText
 * reads a stored coordinate, given as text, as a number or as nothing, under the system's decimal
 * separator. FindDecimalSeparator reads the separator from a formatted 1, and the plain, degree
 * and fifteen-digit formatters are checked last.
 */
#include "viewer/core/database/number_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "base/number_text.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// start is 1-based, and a count of −1 means every match from start on.
struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    int start;
    int count;
    CompareMode compare;
    const char* expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" start " << c.start << " count " << c.count << " mode "
        << static_cast<int>(c.compare);
}

// Starting at 3 in "1,2,3" skips the first comma, so only the one at position 4 changes, giving
// "1,2.3".
const ReplaceCase kReplaceCases[] = {
    {"1,2,3", ",", ".", 1, 1, CompareMode::Binary, "1.2,3"},
    {"1,2,3", ",", ".", 1, -1, CompareMode::Binary, "1.2.3"},
    {"1,2,3", ",", ".", 3, -1, CompareMode::Binary, "1,2.3"},
    {"1,2,3", ";", ".", 1, -1, CompareMode::Binary, "1,2,3"},
    {"1,2,3", ",", ".", 5, -1, CompareMode::Binary, "1,2,3"},  // none at or after start
    {"1,2,3", ",", ".", 9, -1, CompareMode::Binary, "1,2,3"},  // start beyond the end
    {"aXbxc", "x", "-", 1, -1, CompareMode::Binary, "aXb-c"},
    {"aXbxc", "x", "-", 1, -1, CompareMode::Text, "a-b-c"},
    {"50,033", ",", ".", 1, 0, CompareMode::Binary, "50.033"},  // count 0 still replaces once
    {"a,,b", ",,", ",", 1, -1, CompareMode::Binary, "a,b"},
    {"", ",", ".", 1, -1, CompareMode::Binary, ""},
};

// Each row is compared against an optional holding the expected text, so a refusal fails the row.
class ReplaceTextTable : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTextTable, GivesTheExpectedText) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement, c.start, c.count, c.compare),
              std::optional<std::string>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceTextTable, ::testing::ValuesIn(kReplaceCases));

// A start of 0 is refused with nullopt rather than read as 1.
TEST(ReplaceText, RefusesAStartBelowOne) {
    EXPECT_EQ(ReplaceText("1,2", ",", ".", 0, -1, CompareMode::Binary), std::nullopt);
}

TEST(ReplaceText, StopsAReplacementThatContainsFind) {
    // Searching from start again finds the inserted text for ever; the
    // 16-bit positions end it.
    EXPECT_EQ(ReplaceText("1,2", ",", ",,", 1, -1, CompareMode::Binary), std::nullopt);
}

// value is the stored field, which may be a string, a number or empty; separator is the system's
// decimal separator.
struct CoordinateCase {
    FieldValue value;
    const char* separator;
    std::optional<double> expected;
};

void PrintTo(const CoordinateCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.value) << " on \"" << c.separator << '"';
}

const CoordinateCase kCoordinateCases[] = {
    {std::string("50,033"), ".", 50.033},
    {std::string("50,033"), ",", 50.033},
    {std::string("50.033"), ".", 50.033},
    {std::string("50.033"), ",", 50033},  // the comma system reads the point as thousands
    {50.033, ".", 50.033},
    {50.033, ",", 50.033},
    {std::string(" -6,5 "), ".", -6.5},
    {std::string("+7"), ",", 7},
    {std::string(""), ".", std::nullopt},
    {std::string(""), ",", std::nullopt},
    {std::string("abc"), ".", std::nullopt},
    {std::string("50,0x"), ",", std::nullopt},
    {std::string("1,2,3"), ".", std::nullopt},
    {std::string("inf"), ".", std::nullopt},
    {std::string("nan"), ",", std::nullopt},
    {FieldValue{}, ".", std::nullopt},
    {FieldValue{}, ",", std::nullopt},
    // Short texts are turned in place, long ones by the general replacement:
    // both read the same, up to and past the length where one gives way.
    {std::string(" 50,5") + std::string(59, ' '), ".", 50.5},
    {std::string(" 50,5") + std::string(60, ' '), ".", 50.5},
    {std::string("1,2,3") + std::string(60, ' '), ".", std::nullopt},
    {std::string("5") + std::string(40, '0') + ",25" + std::string(30, ' '), ".", 5e40},
};

// A text comma reads as the decimal mark under either separator, and numbers pass through
// unchanged. Empty values, stray characters, a second comma, inf and nan all give nullopt.
class CoordinateTextTable : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTextTable, ReadsTheStoredValue) {
    const CoordinateCase& c = GetParam();
    const auto number = CoordinateText(c.value, c.separator);
    // Presence is asserted first, so *c.expected is only read when a value is expected.
    ASSERT_EQ(number.has_value(), c.expected.has_value());
    if (number) {
        EXPECT_DOUBLE_EQ(*number, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CoordinateTextTable, ::testing::ValuesIn(kCoordinateCases));

TEST(FindDecimalSeparator, TakesTheSecondCharacterOfTheFormattedOne) {
    ViewerState state;
    // Whatever follows the "1" becomes the separator, so a multi-byte mark is kept whole.
    FindDecimalSeparator(state, [](double) { return std::string("1,"); });
    EXPECT_EQ(state.DecimalSeparator, ",");
    FindDecimalSeparator(state, [](double) { return std::string("1."); });
    EXPECT_EQ(state.DecimalSeparator, ".");
    FindDecimalSeparator(state, [](double) { return std::string("1٫"); });
    EXPECT_EQ(state.DecimalSeparator, "٫");  // a separator of more than one byte
}

TEST(FindDecimalSeparator, KeepsTheSeparatorWhenTheFormatGivesTooLittle) {
    ViewerState state;
    state.DecimalSeparator = ",";
    // A format without a second character leaves the stored separator as it was.
    FindDecimalSeparator(state, [](double) { return std::string("1"); });
    EXPECT_EQ(state.DecimalSeparator, ",");
}

TEST(FindDecimalSeparator, SystemFormatGivesOneCharacterAfterTheOne) {
    const std::string one = SystemNumberFormat(1);
    // The real system format must give exactly two bytes: the digit and a one-byte separator.
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0], '1');
}

TEST(PlainNumberText, LeadingBlankForNumbersThatAreNotNegative) {
    // A number that is not negative gets a blank where the minus sign would go, and up to six
    // decimals come out as given.
    EXPECT_EQ(PlainNumberText(51.25), " 51.25");
    EXPECT_EQ(PlainNumberText(0), " 0");
    EXPECT_EQ(PlainNumberText(17), " 17");
    EXPECT_EQ(PlainNumberText(-6.5), "-6.5");
    EXPECT_EQ(PlainNumberText(50.123456), " 50.123456");
}

TEST(DegreesText, ReadOutWithTheDegreeSign) {
    EXPECT_EQ(DegreesText(51.25), " 51.25°");
    EXPECT_EQ(DegreesText(0), " 0°");
}

// The given separator replaces the point, and a whole number gets no separator at all.
TEST(NumberText, UsesTheGivenSeparator) {
    EXPECT_EQ(base::FifteenDigitText(50.5, ","), "50,5");
    EXPECT_EQ(base::FifteenDigitText(50.5, "."), "50.5");
    EXPECT_EQ(base::FifteenDigitText(7, ","), "7");
}

}  // namespace
}  // namespace quorvel::viewer
