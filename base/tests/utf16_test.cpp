/*
 * Tables UTF-8 and UTF-16 pairs that must convert both ways, UTF-8 sequences that must fail with
 * kInvalidUtf8, and lone surrogates that must fail with kInvalidUtf16. It then checks the wchar_t
 * round trip and, where wchar_t is wider than 16 bits, the refusal of a wide character beyond one
 * UTF-16 unit.
 */
#include "base/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::base {
using namespace std::string_literals;
namespace {

struct GoodCase {
    std::string utf8;
    std::u16string utf16;
};

TEST(Utf16, ConvertsWellFormedTextBothWays) {
    // The edges of each encoding length and of the surrogate range are covered; an embedded NUL
    // must survive, so that case is built with an explicit length.
    const std::vector<GoodCase> cases = {
        {"", u""},
        {"C:\\FS2004\\Addon Scenery", u"C:\\FS2004\\Addon Scenery"},
        {"Th\xC3\xBCringen", u"Th\u00FCringen"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xED\x9F\xBF", u"\uD7FF"},          // last before the surrogates
        {"\xEE\x80\x80", u"\uE000"},          // first after them
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const GoodCase& c : cases) {
        const auto wide = Utf8ToUtf16(c.utf8);
        ASSERT_TRUE(wide.ok()) << c.utf8;
        EXPECT_EQ(wide.value(), c.utf16) << c.utf8;
        const auto back = Utf16ToUtf8(c.utf16);
        ASSERT_TRUE(back.ok()) << c.utf8;
        // Each case also converts back and must match byte for byte.
        EXPECT_EQ(back.value(), c.utf8);
    }
}

TEST(Utf16, RefusesInvalidUtf8) {
    // Each bad case breaks one rule: no stray continuation, no truncated sequence, no overlong
    // form, no encoded surrogate, nothing above U+10FFFF, and no byte from F5 up.
    const std::vector<std::string> cases = {
        "\x80",              // a stray continuation byte
        "a\xBF",             //
        "\xC3",              // a lead byte at the end
        "\xC3(",             // a lead byte without its continuation
        "\xE2\x82",          // one continuation short
        "\xF0\x9F\x98",      //
        "\xC0\x80",          // overlong NUL
        "\xC1\xBF",          // overlong
        "\xE0\x80\x80",      // overlong
        "\xF0\x80\x80\x80",  // overlong
        "\xED\xA0\x80",      // U+D800 encoded
        "\xED\xBF\xBF",      // U+DFFF encoded
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xF5\x80\x80\x80",  //
        "\xFE",              //
        "\xFF",              //
        "Bayern\xE4.bgl",    // Windows-1252 ä taken for UTF-8
    };
    for (const std::string& bad : cases) {
        const auto wide = Utf8ToUtf16(bad);
        ASSERT_FALSE(wide.ok()) << testing::PrintToString(bad);
        EXPECT_EQ(wide.error().code, kInvalidUtf8);
        // Utf8ToWide must refuse the same input.
        EXPECT_FALSE(Utf8ToWide(bad).ok());
    }
}

TEST(Utf16, RefusesUnpairedSurrogates) {
    // A high surrogate needs a low one right after it, so a low one first, a lone one or two highs
    // in a row all fail.
    const std::vector<std::u16string> cases = {
        u"\xD800"s, u"\xDC00"s, u"a\xD83D"s, u"\xDE00\xD83D"s, u"\xD83D\x61"s, u"\xD800\xD800"s,
    };
    for (const std::u16string& bad : cases) {
        const auto utf8 = Utf16ToUtf8(bad);
        ASSERT_FALSE(utf8.ok());
        EXPECT_EQ(utf8.error().code, kInvalidUtf16);
    }
}

TEST(Utf16, WideTextRoundTrips) {
    const auto wide = Utf8ToWide("Sachsen-Anhalt \xC3\x84");
    ASSERT_TRUE(wide.ok());
    // Fifteen ASCII characters plus Ä, one unit whatever the width of wchar_t: 16.
    EXPECT_EQ(wide.value().size(), 16u);
    const auto back = WideToUtf8(wide.value());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), "Sachsen-Anhalt \xC3\x84");
}

TEST(Utf16, AWideCharacterBeyondOneUtf16UnitIsRefused) {
    // Where wchar_t is 16 bits, 0x1F600 can't be one wchar_t, so the test only applies where
    // wchar_t is wider.
    if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
        GTEST_SKIP() << "a wchar_t is one UTF-16 unit here";
    }
    const std::wstring wide{L'a', static_cast<wchar_t>(0x1F600)};
    const auto utf8 = WideToUtf8(wide);
    ASSERT_FALSE(utf8.ok());
    EXPECT_EQ(utf8.error().code, kInvalidUtf16);
}

}  // namespace
}  // namespace quorvel::base
