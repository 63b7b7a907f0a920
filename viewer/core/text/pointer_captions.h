#pragma once
// The pointer read-out's words in the window's language (Label3, Label5) and
// its values: the degrees in the plain form (number_text.h), and nothing
// while no position under the pointer is known, so that no "0°" is read off
// a place that is not on the map.
//
//   captions   "Breite:" "Länge:"   "Latitude:" "Longitude:"

#include <optional>
#include <string>

#include "viewer/core/language.h"

namespace quorvel::viewer {

std::string LatitudeCaption(Language language);
std::string LongitudeCaption(Language language);

std::string PointerDegreesText(std::optional<double> degrees);

// The info panel's notice line (Label10).
std::string NavigationNotice(Language language);

}  // namespace quorvel::viewer
