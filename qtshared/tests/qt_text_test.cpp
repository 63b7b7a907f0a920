/*
 * Checks that ToQString and ToUtf8 undo each other over empty text, accented letters, a character
 * outside the Basic Multilingual Plane and text with an embedded zero.
 */
#include "qtshared/qt_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

struct TextCase {
    std::string utf8;
    QString shown;
};

TEST(QtText, UnicodeTextCrossesBothWaysUnchanged) {
    const TextCase cases[] = {
        {"", QString()},
        {"Th\xC3\xBCringen", QString::fromUtf16(u"Th\u00FCringen")},
        {"Gew\xC3\xA4sser einblenden", QString::fromUtf16(u"Gew\u00E4sser einblenden")},
        {"\xE2\x82\xAC \xF0\x9F\x9B\xA9", QString::fromUtf16(u"\u20AC \U0001F6E9")},
        {std::string("a\0b", 3), QString::fromUtf16(u"a\0b", 3)},  // a text, not a C string
    };
    // Both directions for every case, so a conversion that stops at the zero or breaks a surrogate
    // pair fails.
    for (const TextCase& c : cases) {
        EXPECT_EQ(ToQString(c.utf8), c.shown) << c.utf8;
        EXPECT_EQ(ToUtf8(c.shown), c.utf8);
    }
}

}  // namespace
}  // namespace quorvel
