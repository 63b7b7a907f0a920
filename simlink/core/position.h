#pragma once
// The aircraft's position as the simulator gives it: two signed 64-bit
// values turned into degrees, north and east positive.

#include <cstdint>
#include <string>

#include "simlink/core/link.h"

namespace quorvel::simlink {

// The last position read, as text in the running locale's number format.
struct PositionTexts {
    std::string LatitudeText;
    std::string LongitudeText;
};

double LatitudeDegrees(std::int64_t value);
double LongitudeDegrees(std::int64_t value);

// The general number format: the given decimal separator, no grouping, at most
// 15 significant digits, an exponent for very small or very large values.
std::string GeneralNumberText(double value, char decimalSeparator);

// The decimal separator of the process's current C locale.
char RunningDecimalSeparator();

// One exchange each. Any failure reads as 0 degrees: the answer buffer starts
// cleared and only a good exchange fills it.
double ReadLatitude(LinkState& link, PositionTexts& texts);
double ReadLongitude(LinkState& link, PositionTexts& texts);

}  // namespace quorvel::simlink
