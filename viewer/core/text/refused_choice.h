#pragma once
// A choice the viewer keeps in config.ini for the next start (the language,
// following the aircraft, a view aid) whose write was refused: it holds until
// the viewer ends, and the status line says so for a while, with where
// config.ini lies and the way out behind it. UTF-8.

#include <string>
#include <string_view>

#include "viewer/core/language.h"

namespace quorvel::viewer {

// The line: the choice, as its menu item names it, that it is not saved, and
// why in a few words.
std::string RefusedChoiceLine(std::string_view choice, bool accessDenied, Language language);

// Where config.ini lies, and where the viewer lacks the right to write it,
// the way out; a line each.
std::string RefusedChoiceDetail(bool accessDenied, std::string_view configFile, Language language);

}  // namespace quorvel::viewer
