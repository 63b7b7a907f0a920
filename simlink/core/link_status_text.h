#pragma once
// The connection indicator's text in the viewer's two languages: German
// when german, else English (the viewer's choice of language decides).
//
//   Connected   "Simulator verbunden (Version 7)"  "Simulator connected (version 7)"
//               without the brackets when the link gave no version (0)
//   Searching   "Simulator wird gesucht"           "Searching for the simulator"
//   NotRunning  "Simulator läuft nicht"            "Simulator not running"

#include <cstdint>
#include <string>

#include "simlink/core/link_keeper.h"

namespace quorvel::simlink {

std::string LinkStatusText(LinkStatus status, std::uint32_t simulatorVersion, bool german);

}  // namespace quorvel::simlink
