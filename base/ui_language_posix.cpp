#include "base/ui_language.h"

#include <cstdlib>

namespace quorvel::base {

// The language of messages as POSIX chooses it: LC_ALL over LC_MESSAGES over
// LANG, the first one set and not empty.
std::string SystemUiLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace quorvel::base
