#include "base/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::base {
namespace {

struct XmlCase {
    std::string text;
    std::string written;
};

// A name a pilot types (a flight renamed, a plan's title) must never break
// the file a globe viewer or a GPS program reads.
const XmlCase kXmlCases[] = {
    {"EDDF - EDDM", "EDDF - EDDM"},
    {"Tom & Jerry's <\"Rundflug\">", "Tom &amp; Jerry&apos;s &lt;&quot;Rundflug&quot;&gt;"},
    {"München–Köln", "München–Köln"},  // UTF-8 passes byte for byte
    {"a\tb\nc\rd", "a\tb\nc\rd"},      // the three control characters XML holds
    {std::string("a\x01"
                 "b\x1f"
                 "c\0d",
                 7),
     "a b c d"},
    {"&amp;", "&amp;amp;"},  // escaped once more: it is text, not markup
    {"", ""},
};

TEST(XmlText, EscapesWhatXmlReadsAsMarkupAndBlanksWhatItCantHold) {
    for (const XmlCase& c : kXmlCases) {
        EXPECT_EQ(XmlText(c.text), c.written) << c.text;
    }
}

}  // namespace
}  // namespace quorvel::base
