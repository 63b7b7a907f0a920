/*
 * Tables locale names in POSIX and Windows spellings, each with whether IsGermanLocale must call
 * it German.
 */
#include "base/ui_language.h"

#include <gtest/gtest.h>

namespace quorvel::base {
namespace {

struct LocaleCase {
    const char* locale;
    bool german;
};

// Locale names as POSIX's variables and Windows' display languages write them.
TEST(IsGermanLocale, TheLanguagePartAloneDecides) {
    // The cases want a language part of "de", in either case, before _, -, . or @ or the end; a
    // longer or shorter part ("dee", "d", "dsb") or a German region alone ("nl_DE") is not German.
    const LocaleCase cases[] = {
        {"de_DE.UTF-8", true}, {"de_AT", true},        {"de_CH.ISO-8859-1@euro", true},
        {"de-DE", true},       {"de-LI", true},        {"de", true},
        {"DE_de", true},       {"de.UTF-8", true},     {"de@euro", true},
        {"", false},           {"C", false},           {"C.UTF-8", false},
        {"POSIX", false},      {"en_US.UTF-8", false}, {"en-GB", false},
        {"nl_DE", false},      {"fr_CH", false},       {"dee", false},
        {"d", false},          {"dsb_DE", false},      {"gsw-CH", false},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(IsGermanLocale(c.locale), c.german) << '"' << c.locale << '"';
    }
}

}  // namespace
}  // namespace quorvel::base
