/*
 * Tables values, separators and expected texts for FifteenDigitText, covering rounding at fifteen
 * digits, the switch to scientific form, multibyte separators and non-finite values, then checks
 * one result under a German C locale.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

namespace quorvel::base {
namespace {

struct NumberCase {
    double value;
    const char* separator;
    const char* text;
};

TEST(FifteenDigitText, WritesFifteenDigitsTheSeparatorAndACapitalExponent) {
    // 2/3 rounds at the fifteenth digit to ...667; 0.0001 has exponent -4 and stays fixed, while
    // 0.00001 has exponent -5 and turns scientific.
    const std::vector<NumberCase> cases = {
        {52.5, ",", "52,5"},
        {52.5, ".", "52.5"},
        {-122.3, ".", "-122.3"},
        {0.0, ",", "0"},
        {7.0, ",", "7"},
        {1.0 / 3.0, ".", "0.333333333333333"},
        {2.0 / 3.0, ",", "0,666666666666667"},
        {1234567.0, ".", "1234567"},
        {123456789012345.0, ".", "123456789012345"},
        {1e15, ".", "1E+15"},
        {1e-20, ",", "1E-20"},
        {1.5e-7, ",", "1,5E-07"},
        {0.0001, ".", "0.0001"},
        {0.00001, ".", "1E-05"},
        {50.123456, ".", "50.123456"},
        {50.5, "·", "50·5"},
        {std::numeric_limits<double>::infinity(), ",", "inf"},
        {-std::numeric_limits<double>::infinity(), ",", "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), ",", "nan"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(FifteenDigitText(c.value, c.separator), c.text) << c.value;
    }
}

TEST(FifteenDigitText, IgnoresTheCLocale) {
    // A machine without the locale skips the test; with it, a printf-style formatter would write a
    // comma for the point.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    const std::string text = FifteenDigitText(1234.5, ".");
    // The locale is put back before the check, so a failing expectation still leaves later tests
    // in "C".
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "1234.5");
}

}  // namespace
}  // namespace quorvel::base
