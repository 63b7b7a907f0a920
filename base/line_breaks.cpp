/*
 * Copies UTF-8 text byte by byte, adding an invisible mark after each separator or hyphen that
 * more text follows.
 */
#include "base/line_breaks.h"

namespace quorvel::base {

std::string WithPathBreaks(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size() + utf8.size() / 4);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        text += c;
        // No mark goes before a blank, a newline or the text's end, where a break already is: "a/
        // b" stays as it was.
        const bool more = i + 1 < utf8.size() && utf8[i + 1] != ' ' && utf8[i + 1] != '\n';
        if (!more) {
            continue;
        }
        if (c == '/' || c == '\\') {
            text += kBreakOpportunity;
        } else if (c == '-') {
            text += kWordJoiner;
        }
    }
    return text;
}

}  // namespace quorvel::base
