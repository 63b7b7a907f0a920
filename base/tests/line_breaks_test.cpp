/*
 * Checks WithPathBreaks by making its invisible marks visible: Marked turns each break opportunity
 * into '|' and each joiner into '~', so every expectation reads as plain text.
 */
#include "base/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::base {
namespace {

struct BreakCase {
    std::string text;
    std::string broken;  // | a break opportunity, ~ a joiner
};

std::string Marked(const std::string& text) {
    std::string marked;
    for (std::size_t i = 0; i < text.size();) {
        // compare clamps a count that runs past the end, so a short tail simply fails to match and
        // nothing is read beyond text.
        if (text.compare(i, kBreakOpportunity.size(), kBreakOpportunity) == 0) {
            marked += '|';
            i += kBreakOpportunity.size();
        } else if (text.compare(i, kWordJoiner.size(), kWordJoiner) == 0) {
            marked += '~';
            i += kWordJoiner.size();
        } else {
            // Any other byte, including the bytes of UTF-8 letters such as those in "München", is
            // copied unchanged.
            marked += text[i++];
        }
    }
    return marked;
}

TEST(LineBreaksTest, PathsMayBreakAfterTheirSeparatorsOnly) {
    const std::vector<BreakCase> cases = {
        {"", ""},
        {"config.ini", "config.ini"},
        {"/home/pilot/config.ini", "/|home/|pilot/|config.ini"},
        {"C:\\Program Files\\Quorvel\\config.ini", "C:\\|Program Files\\|Quorvel\\|config.ini"},
        {"/opt/quorvel-probe/data", "/|opt/|quorvel-~probe/|data"},
        // A separator or hyphen at a blank, a line's end or the text's end
        // adds nothing: the break is there already.
        {"a/ b- c/\nd-", "a/ b- c/\nd-"},
        {"\\\\server\\share", "\\|\\|server\\|share"},
        {"München/Städte (Ordner)", "München/|Städte (Ordner)"},
        {"Die Datenbank fehlt (/x/objects.jpg): leer.",
         "Die Datenbank fehlt (/|x/|objects.jpg): leer."},
    };
    // Comparing marked forms makes a failure print exactly where a mark landed or went missing.
    for (const BreakCase& c : cases) {
        EXPECT_EQ(Marked(WithPathBreaks(c.text)), c.broken) << c.text;
    }
}

}  // namespace
}  // namespace quorvel::base
