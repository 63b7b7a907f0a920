/*
 * Escapes text one byte at a time; no byte is dropped, so the output is never shorter than the
 * input.
 */
#include "base/xml_text.h"

namespace quorvel::base {

std::string XmlText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                const bool control =
                    static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
                escaped += control ? ' ' : c;
        }
    }
    return escaped;
}

}  // namespace quorvel::base
