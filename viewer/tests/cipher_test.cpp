#include "viewer/core/database/cipher.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorvel::viewer {
namespace {

struct CipherCase {
    const char* plain;
    const char* key;
    const char* hidden;
};

void PrintTo(const CipherCase& c, std::ostream* os) {
    *os << '"' << c.plain << "\" key \"" << c.key << '"';
}

// Expected texts worked out by hand: each plain code XOR the key code, as two
// upper-case digits.
const CipherCase kCases[] = {
    {"", "QK7351", ""},
    {"50,5", "QK7351", "647B1B06"},                 // '5' ^ '3' = 06 keeps its "0"
    {"51,123456", "QK7351", "647A1B020702657E01"},  // longer than the key: 'Q' again
    {"1234567", "AB", "70707276747476"},
    {"8", "8", "00"},
    {"-7.25", "K", "667C65797E"},
    {"50,5", "", "35302C35"},  // no key: only the codes in hexadecimal
};

class CipherTable : public ::testing::TestWithParam<CipherCase> {};

TEST_P(CipherTable, EncryptsToTheExpectedDigits) {
    const CipherCase& c = GetParam();
    EXPECT_EQ(CoordinateCipher(c.plain, c.key, kEncrypt), c.hidden);
}

TEST_P(CipherTable, DecryptsBackToThePlainText) {
    const CipherCase& c = GetParam();
    EXPECT_EQ(CoordinateCipher(c.hidden, c.key, kDecrypt), c.plain);
}

INSTANTIATE_TEST_SUITE_P(Texts, CipherTable, ::testing::ValuesIn(kCases));

TEST(CoordinateCipher, AnyNonZeroModeEncrypts) {
    EXPECT_EQ(CoordinateCipher("50,5", "QK7351", 1), "647B1B06");
    EXPECT_EQ(CoordinateCipher("50,5", "QK7351", 7), "647B1B06");
}

TEST(CoordinateCipher, LowerCaseDigitsDecryptAlike) {
    EXPECT_EQ(CoordinateCipher("647b1b06", "QK7351", kDecrypt), "50,5");
}

TEST(CoordinateCipher, OddLastDigitIsIgnored) {
    EXPECT_EQ(CoordinateCipher("647B1B066", "QK7351", kDecrypt), "50,5");
}

TEST(CoordinateCipher, PairThatIsNotHexRepeatsThePreviousValue) {
    // "ZZ" can't be read: the pair value stays 0x7B and meets key code '7'.
    const std::string plain = CoordinateCipher("647BZZ", "QK7351", kDecrypt);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain.substr(0, 2), "50");
    EXPECT_EQ(plain[2], static_cast<char>(0x7B ^ '7'));
    // A first pair that can't be read counts as 0.
    EXPECT_EQ(CoordinateCipher("G1", "R", kDecrypt), "R");
}

TEST(CoordinateCipher, HandlesEveryByteValue) {
    std::string plain;
    for (int c = 0; c < 256; ++c) {
        plain += static_cast<char>(c);
    }
    const std::string hidden = CoordinateCipher(plain, "QK7351", kEncrypt);
    EXPECT_EQ(hidden.size(), 512u);
    EXPECT_EQ(CoordinateCipher(hidden, "QK7351", kDecrypt), plain);
}

}  // namespace
}  // namespace quorvel::viewer
