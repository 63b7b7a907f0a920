#pragma once
// Letter case of ASCII text, the way Windows matches file, section, key and
// column names: only 'A'..'Z' and 'a'..'z' fold; every other byte (digits,
// punctuation, UTF-8 and Windows-1252 letters such as Ä, ß, İ) stays as it is.
// The C and C++ locales are never consulted, so a Turkish locale doesn't turn
// 'I' into a dotless i and a German one doesn't fold 0xC4.
//
// Every function is constexpr, noexcept and total: no input is an error.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::base {

// c in lower case when it is an ASCII capital, else c.
constexpr char AsciiLower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// c in upper case when it is an ASCII small letter, else c.
constexpr char AsciiUpper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when a and b are the same letter in any ASCII case, or the same byte.
constexpr bool SameLetterIgnoringCase(char a, char b) noexcept {
    return AsciiLower(a) == AsciiLower(b);
}

// True when a and b have the same length and match byte by byte in any
// ASCII case.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameLetterIgnoringCase(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

// True when text ends in ending, in any ASCII case.
constexpr bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) noexcept {
    return text.size() >= ending.size() &&
           SameIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

// text with every ASCII capital in lower case.
std::string AsciiLowered(std::string_view text);

}  // namespace quorvel::base
