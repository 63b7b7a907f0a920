#pragma once
// A number with a fixed count of decimals, written the same whatever the C
// locale (a Qt program sets it from the system's, where a German one would
// put a comma into a GPX file): 50.0333 with 2 -> "50.03".

#include <string>

namespace quorvel::viewer::record {

std::string FixedText(double value, int decimals, char separator = '.');

}  // namespace quorvel::viewer::record
