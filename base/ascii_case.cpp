/*
 * Copies text once and folds each byte in place with AsciiLower.
 */
#include "base/ascii_case.h"

namespace quorvel::base {

std::string AsciiLowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = AsciiLower(c);
    }
    return lowered;
}

}  // namespace quorvel::base
