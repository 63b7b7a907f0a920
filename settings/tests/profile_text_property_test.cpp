// Properties of the writer over generated files: a write reads back, changes
// no other entry's value and, repeated, changes nothing more.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <string>
#include <vector>

#include "settings/profile_text.h"

namespace quorvel::settings {
namespace {

// Far more room than any generated value needs, so the lookups in the helpers and in the first
// property are never cut by the buffer, which keeps at most size minus one bytes.
constexpr std::size_t kRoom = 1 << 16;

// Names that differ only in ASCII case, an empty name and a byte above 0x7F, so generated files
// exercise the reader's matching rules; the keys add a leading ';' and the empty key.
const std::vector<std::string> kSections = {"CONFIG", "config", "PATH", "s", "", "\xC4"};
const std::vector<std::string> kKeys = {"BW", "bw", "VD1", "k", ";k", "\xE4k", ""};
// Values with quotes, a lone quote, outer spaces, an '=', the shape of a header and a trailing
// backslash: parts the reader trims, strips or could misread.
const std::vector<std::string> kValues = {"0",   "1",     "",      "a b", "\"q\"",   "'x'", "\"",
                                          "x=y", " lead", "tail ", "[s]", "C:\\A\\", "\xFC"};

rc::Gen<std::string> Line() {
    return rc::gen::oneOf(
        rc::gen::map(rc::gen::elementOf(kSections),
                     [](const std::string& s) { return "[" + s + "]"; }),
        rc::gen::apply([](const std::string& k, const std::string& v) { return k + "=" + v; },
                       rc::gen::elementOf(kKeys), rc::gen::elementOf(kValues)),
        rc::gen::element<std::string>("", "  ", "noequals", " BW = 1 ", "[PATH", "[s]x]",
                                      "\xEF\xBB\xBF[s]", std::string("k\0=1", 4)));
}

rc::Gen<std::string> Text() {
    return rc::gen::map(
        rc::gen::container<std::vector<std::pair<std::string, std::string>>>(
            rc::gen::pair(Line(), rc::gen::element<std::string>("\r\n", "\n", "\r", ""))),
        [](const std::vector<std::pair<std::string, std::string>>& lines) {
            std::string text;
            for (const auto& [line, end] : lines) {
                // An empty end is replaced by CRLF, so every generated line is ended and two lines
                // never run together into one.
                text += line + (end.empty() ? "\r\n" : end);
            }
            return text;
        });
}

// Sections are equal when the reader treats them as equal: section a holding k=1 is looked up
// under b, and an empty a puts k=1 at the top with no header.
bool SameSection(const std::string& a, const std::string& b) {
    const std::string text = a.empty() ? "k=1" : "[" + a + "]\r\nk=1";
    return LookUpProfileValue(text, b, "k", "", kRoom) == "1";
}

bool SameKey(const std::string& a, const std::string& b) {
    return LookUpProfileValue(a + "=1", "", b, "", kRoom) == "1";
}

RC_GTEST_PROP(ProfileWrite, ReadsBackAndLeavesEveryOtherEntryAlone, ()) {
    const std::string text = *Text();
    const std::string section = *rc::gen::elementOf(kSections);
    const std::string key = *rc::gen::elementOf(kKeys);
    const std::string value = *rc::gen::elementOf(kValues);
    RC_PRE(IsWritableEntry(section, key, value));

    const std::string after = WithProfileValue(text, section, key, value);
    // The written value must read back as it reads from a plain one-line entry, not as given; for
    // example " lead" reads as "lead". The default "\x01" tells a missing entry apart from an
    // empty value.
    const std::string expected = LookUpProfileValue("k=" + value, "", "k", "", kRoom);
    RC_ASSERT(LookUpProfileValue(after, section, key, "\x01", kRoom) == expected);
    for (const auto& s : kSections) {
        for (const auto& k : kKeys) {
            if (SameSection(s, section) && SameKey(k, key)) {
                continue;
            }
            RC_ASSERT(LookUpProfileValue(after, s, k, "\x01", kRoom) ==
                      LookUpProfileValue(text, s, k, "\x01", kRoom));
        }
    }
    RC_ASSERT(WithProfileValue(after, section, key, value) == after);
}

RC_GTEST_PROP(ProfileLookUp, NeverFillsMoreThanTheBufferLessOne, (const std::string& text)) {
    const std::size_t size = *rc::gen::inRange<std::size_t>(1, 300);
    const std::string value = *rc::gen::arbitrary<std::string>();
    // The answer may come from the appended entry, from an earlier [s] k entry in the arbitrary
    // text or from the default, and in every case it must stay under size.
    RC_ASSERT(LookUpProfileValue(text + "\n[s]\nk=" + value, "s", "k", value, size).size() < size);
}

}  // namespace
}  // namespace quorvel::settings
