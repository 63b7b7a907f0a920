#include "viewer/core/search/text_fold.h"

namespace quorvel::viewer {
namespace {

// The base letter of U+00C0 to U+017F: '*' where it is two letters (below),
// '?' where the character is no letter and stays as it is (the signs × and ÷).
constexpr std::string_view kLatinBase =
    "aaaaaa*ceeeeiiiidnooooo?ouuuuy**aaaaaa*ceeeeiiiidnooooo?ouuuuy*y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
    "lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
constexpr char32_t kLatinFirst = 0xC0;

std::string_view TwoLetterBase(char32_t c) {
    switch (c) {
        case 0xC6:
        case 0xE6:
            return "ae";  // Æ æ
        case 0xDE:
        case 0xFE:
            return "th";  // Þ þ
        case 0xDF:
            return "ss";  // ß
        case 0x132:
        case 0x133:
            return "ij";  // Ĳ ĳ
        default:
            return "oe";  // Œ œ
    }
}

// The code point of a two-byte UTF-8 sequence at text[i], or 0.
char32_t TwoByteCodePoint(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead & 0xE0) != 0xC0 || i + 1 >= text.size()) {
        return 0;
    }
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    if ((trail & 0xC0) != 0x80) {
        return 0;
    }
    return static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F));
}

}  // namespace

std::string FoldName(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        const char32_t code = TwoByteCodePoint(utf8, i);
        if (code < kLatinFirst || code >= kLatinFirst + kLatinBase.size()) {
            folded += c;
            continue;
        }
        const char base = kLatinBase[code - kLatinFirst];
        if (base == '?') {
            folded.append(utf8.substr(i, 2));
        } else if (base == '*') {
            folded += TwoLetterBase(code);
        } else {
            folded += base;
        }
        ++i;
    }
    return folded;
}

std::string FoldSpelledUmlauts(std::string_view folded) {
    std::string plain;
    plain.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        plain += c;
        if ((c == 'a' || c == 'o' || c == 'u') && i + 1 < folded.size() && folded[i + 1] == 'e') {
            ++i;
        }
    }
    return plain;
}

}  // namespace quorvel::viewer
