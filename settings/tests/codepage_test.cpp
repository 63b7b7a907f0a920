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
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), std::string(c.bytes)) << c.utf8;
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), std::string(c.utf8)) << c.utf8;
    }
}

TEST(Codepage, EveryByteOfAFileSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(Codepage, RefusesCharactersTheCodePageLacksAndBrokenUtf8) {
    const std::string_view refused[] = {
        "\xCE\xA9",                      // Greek capital omega
        "\xE2\x82\xAC\xF0\x9F\x98\x80",  // euro sign, then an emoji
        "\xC3",                          // cut short
        "\xC0\x80",                      // overlong zero
        "\xED\xA0\x80",                  // a surrogate
        "\xFF",                          // no UTF-8 at all
        "a\x80",                         // a continuation byte alone
    };
    for (const auto text : refused) {
        EXPECT_EQ(Utf8ToWindows1252(text), std::nullopt) << testing::PrintToString(text);
    }
}

TEST(Codepage, ReplacesWhatItCannotConvertByQuestionMarksOnRequest) {
    EXPECT_EQ(Utf8ToWindows1252Replacing("Grüße"),
              "Gr\xFC\xDF"
              "e");
    EXPECT_EQ(Utf8ToWindows1252Replacing("\xCE\xA9mega \xF0\x9F\x98\x80!"), "?mega ?!");
    EXPECT_EQ(Utf8ToWindows1252Replacing("a\xC3"), "a?");
    EXPECT_EQ(Utf8ToWindows1252Replacing("\xC0\x80x"), "??x");
}

}  // namespace
}  // namespace quorvel::settings
