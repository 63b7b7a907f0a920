#pragma once
// A choice the viewer keeps in config.ini for the next start (the language,
// following the aircraft, a view aid) whose write was refused: it holds until
// the viewer ends, and the status bar says so in one line, with the reason in
// full behind it. UTF-8.

#include <string>
#include <string_view>

#include "viewer/core/language.h"

namespace quorvel::viewer {

// The line: the choice, as its menu item names it, and that it is not saved.
std::string RefusedChoiceLine(std::string_view choice, Language language);

// Why, and where config.ini lies, a line each; with the way out where the
// viewer lacks the right to write it.
std::string RefusedChoiceDetail(bool accessDenied, std::string_view configFile, Language language);

}  // namespace quorvel::viewer
