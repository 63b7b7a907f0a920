#pragma once
// The blanks (spaces and tabs) around a text that a hand typed or stored.

#include <string_view>

namespace quorvel::base {

// text without its leading and trailing blanks.
constexpr std::string_view TrimBlanks(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace quorvel::base
