#pragma once
// Numbers and positions as the window's language writes them: a decimal
// comma in German, a point in English, whatever the running locale.
//
//   position   "50,0333° N, 8,5706° O"   "50.0333° N, 8.5706° E"

#include <string>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"

namespace quorvel::viewer {

// value with decimals decimals and the language's decimal mark; never "-0,0".
std::string LanguageNumberText(double value, int decimals, Language language);

// Latitude and longitude in degrees to four decimals, each with its
// hemisphere: N or S, E (German O) or W.
std::string PositionText(GeoPoint position, Language language);

}  // namespace quorvel::viewer
