#pragma once
// Whether the view follows the aircraft, as config.ini keeps it from one run
// to the next in the view's section (view_memory.h): the one place that
// reads and writes it on its own.

#include <string>

#include "settings/settings.h"

namespace quorvel::viewer::app {

// configFile "" is config.ini beside the program. Off where nothing is kept;
// read from its earlier place in the language's section while the view's
// section lacks it.
bool ReadFollowAircraft(const std::string& configFile);
// A write that fails loses only the kept choice, as with the language. Once
// written, the earlier place's entry is removed.
settings::WriteResult WriteFollowAircraft(const std::string& configFile, bool follow);

}  // namespace quorvel::viewer::app
