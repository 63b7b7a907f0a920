#include "base/ascii_case.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

namespace quorvel::base {
namespace {

struct FoldCase {
    std::string a;
    std::string b;
    bool same;
};

const std::vector<FoldCase>& FoldCases() {
    static const std::vector<FoldCase> cases = {
        {"Bayern_01.BGL", "bayern_01.bgl", true},
        {"ABCXYZ", "abcxyz", true},
        {"@[`{", "`{@[", false},  // the neighbours of the letters don't fold
        {"I", "i", true},         // not the Turkish dotless i
        {"\xC4", "\xE4", false},  // Windows-1252 Ä and ä: not ASCII
        {"Ä", "ä", false},        // UTF-8 Ä and ä
        {"İ", "i", false},        // UTF-8 İ
        {"straße", "STRASSE", false},
        {"", "", true},
        {"a", "ab", false},
    };
    return cases;
}

void ExpectFoldsAsAscii() {
    for (const FoldCase& c : FoldCases()) {
        EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same) << c.a << " ~ " << c.b;
    }
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool capital = byte >= 'A' && byte <= 'Z';
        const bool small = byte >= 'a' && byte <= 'z';
        EXPECT_EQ(AsciiLower(c), capital ? static_cast<char>(byte + 32) : c) << byte;
        EXPECT_EQ(AsciiUpper(c), small ? static_cast<char>(byte - 32) : c) << byte;
    }
    EXPECT_EQ(AsciiLowered("Thueringen_EFFECTS.Bgl"), "thueringen_effects.bgl");
    EXPECT_TRUE(EndsWithIgnoringCase("a.BgL", ".bgl"));
    EXPECT_FALSE(EndsWithIgnoringCase("bgl", ".bgl"));
}

TEST(AsciiCase, FoldsOnlyAsciiLettersInTheClassicLocale) {
    ExpectFoldsAsAscii();
}

// Whatever the program's locale, the fold stays ASCII. A locale the machine
// lacks is passed over; the classic run above still holds.
TEST(AsciiCase, IgnoresTurkishAndGermanLocales) {
    int tried = 0;
    for (const char* name :
         {"tr_TR.UTF-8", "tr_TR.ISO-8859-9", "de_DE.UTF-8", "de_DE.ISO-8859-1", "de_DE@euro"}) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            continue;
        }
        try {
            std::locale::global(std::locale(name));
        } catch (const std::exception&) {
        }
        ++tried;
        ExpectFoldsAsAscii();
    }
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (tried == 0) {
        GTEST_SKIP() << "no Turkish or German locale installed";
    }
}

}  // namespace
}  // namespace quorvel::base
