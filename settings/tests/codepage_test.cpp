/*
 * Checks the conversions between UTF-8 and Windows-1252 in both directions, the refusals of the
 * strict direction with their codes and byte offsets, and the variant that puts '?' in place of
 * what it can't convert.
 */
#include "settings/codepage.h"

#include <gtest/gtest.h>

namespace quorvel::settings {
namespace {

TEST(Codepage, ConvertsTheCharactersOfTheCodePageBothWays) {
    struct Case {
        std::string_view utf8;
        std::string_view bytes;
    };
    const Case cases[] = {
        {"BW", "BW"},
        {"Grüße",
         "Gr\xFC\xDF"
         "e"},
        {"C:\\Spiele\\Überflug\\",
         "C:\\Spiele\\\xDC"
         "berflug\\"},
        {"€ – „x“ Ÿ ÿ", "\x80 \x96 \x84x\x93 \x9F \xFF"},
        {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToWindows1252(c.utf8).value_or("refused"), std::string(c.bytes)) << c.utf8;
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), std::string(c.utf8)) << c.utf8;
    }
}

TEST(Codepage, EveryByteOfAFileSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    // All 256 byte values, NUL included, must come back, so nothing Windows1252ToUtf8 produces
    // from them is refused by the strict direction.
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)).value_or("refused"), all);
}

TEST(Codepage, RefusesCharactersTheCodePageLacksAndBrokenUtf8AndSaysWhere) {
    struct Case {
        std::string_view text;
        Unconvertible why;
        std::string_view message;
    };
    const Case cases[] = {
        {"Ω", Unconvertible::NotInCodePage,  // Greek capital omega
         "U+03A9 at byte 0 has no Windows-1252 byte"},
        {"€😀", Unconvertible::NotInCodePage,  // euro sign, emoji
         "U+1F600 at byte 3 has no Windows-1252 byte"},
        {"\xC3", Unconvertible::NotUtf8, "byte 0 is not UTF-8"},            // cut short
        {"\xC0\x80", Unconvertible::NotUtf8, "byte 0 is not UTF-8"},        // overlong zero
        {"ab\xED\xA0\x80", Unconvertible::NotUtf8, "byte 2 is not UTF-8"},  // a surrogate
        {"\xFF", Unconvertible::NotUtf8, "byte 0 is not UTF-8"},            // no UTF-8 at all
        {"a\x80", Unconvertible::NotUtf8, "byte 1 is not UTF-8"},  // a continuation byte alone
    };
    for (const auto& c : cases) {
        const auto converted = Utf8ToWindows1252(c.text);
        ASSERT_FALSE(converted.ok()) << testing::PrintToString(c.text);
        EXPECT_EQ(converted.error().code, c.why) << testing::PrintToString(c.text);
        EXPECT_EQ(converted.error().message, c.message);
    }
}

TEST(Codepage, ReplacesWhatItCannotConvertByQuestionMarksOnRequest) {
    EXPECT_EQ(Utf8ToWindows1252Replacing("Grüße"),
              "Gr\xFC\xDF"
              "e");
    // A character the code page lacks becomes one '?' whatever its length, while in the overlong
    // case below each bad byte gets its own '?'.
    EXPECT_EQ(Utf8ToWindows1252Replacing("Ωmega 😀!"), "?mega ?!");
    EXPECT_EQ(Utf8ToWindows1252Replacing("a\xC3"), "a?");
    EXPECT_EQ(Utf8ToWindows1252Replacing("\xC0\x80x"), "??x");
}

}  // namespace
}  // namespace quorvel::settings
