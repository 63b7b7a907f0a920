#pragma once
// Where the viewer keeps its settings in config.ini beside the program.

#include <string_view>

namespace quorvel::viewer {

// The language of the menus and the legend (language.h has its values).
inline constexpr std::string_view kLanguageSection = "Sprache";
inline constexpr std::string_view kLanguageKey = "Language";

// The key that hides the objects' positions in the database: it lives beside
// the program, not in the code.
inline constexpr std::string_view kCipherKeySection = "Daten";
inline constexpr std::string_view kCipherKeyName = "Schluessel";

}  // namespace quorvel::viewer
