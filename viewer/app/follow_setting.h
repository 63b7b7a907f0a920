#pragma once
// Whether the view follows the aircraft, as config.ini keeps it from one run
// to the next: the one place that reads and writes it.

#include <string>

#include "settings/settings.h"

namespace quorvel::viewer::app {

// configFile "" is config.ini beside the program. Off where nothing is kept.
bool ReadFollowAircraft(const std::string& configFile);
// A write that fails loses only the kept choice, as with the language.
settings::WriteResult WriteFollowAircraft(const std::string& configFile, bool follow);

}  // namespace quorvel::viewer::app
