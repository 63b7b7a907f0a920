#pragma once
// Where a text holding paths may be broken over lines: after a path's
// separator ("/" or "\") and at blanks, never inside a name. A wrapping
// window breaks at blanks by itself; this adds an invisible break
// opportunity (U+200B) after each separator and an invisible joiner
// (U+2060) after each hyphen, which a window would otherwise break after
// ("quorvel-" / "probe"). Text is UTF-8 and otherwise unchanged.

#include <string>
#include <string_view>

namespace quorvel::base {

inline constexpr std::string_view kBreakOpportunity = "\u200b";
inline constexpr std::string_view kWordJoiner = "\u2060";

std::string WithPathBreaks(std::string_view utf8);

}  // namespace quorvel::base
