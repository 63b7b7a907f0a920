#pragma once
// The system's user-interface language, which both programs take at their
// first start, while config.ini holds no language of theirs.

#include <string>
#include <string_view>

namespace quorvel::base {

// Whether a locale name is German: its language part, before any '_', '-',
// '.' or '@', is "de" in any letter case ("de_DE.UTF-8", "de-AT", "DE").
bool IsGermanLocale(std::string_view locale);

// The locale name of the system's user-interface language ("de-DE" on
// Windows, "de_DE.UTF-8" on POSIX); empty where none is set. The platform's
// (ui_language_win32.cpp, ui_language_posix.cpp).
std::string SystemUiLocale();

}  // namespace quorvel::base
