#include "base/ui_language.h"

#include <windows.h>

namespace quorvel::base {

// The user's display language, as Windows' own texts show it; its name
// ("de-DE") is plain ASCII.
std::string SystemUiLocale() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
        return {};
    }
    std::string ascii;
    for (const wchar_t* c = name; *c != L'\0'; ++c) {
        ascii += static_cast<char>(*c & 0x7F);
    }
    return ascii;
}

}  // namespace quorvel::base
