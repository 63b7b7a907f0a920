#pragma once
// File names and column names match without regard to letter case, as they
// do on Windows; only the ASCII letters fold.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quorvel::viewer {

inline bool SameLetterIgnoringCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

inline bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetterIgnoringCase);
}

}  // namespace quorvel::viewer
