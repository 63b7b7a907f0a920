/*
 * A locale counts as German when its language part matches "de" in any letter case.
 */
#include "base/ui_language.h"

#include "base/ascii_case.h"

namespace quorvel::base {

bool IsGermanLocale(std::string_view locale) {
    // With no separator, find_first_of gives npos and substr keeps the whole name.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    return SameIgnoringCase(language, "de");
}

}  // namespace quorvel::base
