#pragma once
// How the stand-in simulator behaves, from its command line; SimUsage lists
// the options.

#include <cstdint>
#include <optional>
#include <string>

#include "base/result.h"

namespace quorvel::simlink::sim {

enum class Garbage { None, Size, Kind, Target, Noise, Unterminated, Short, Resized, Range };

struct SimOptions {
    std::string windowClass = "UIPCMAIN";
    bool hang = false;
    std::int64_t answer = 1;
    std::uint32_t interfaceVersion = 0x19990000;
    std::uint32_t simulatorVersion = 0xFADE0009;
    double quitAfterSeconds = 0;  // 0: run until killed
    Garbage garbage = Garbage::None;
    std::optional<double> fixedLatitude;
    std::optional<double> fixedLongitude;
    double fixedHeading = 0;
    double fixedAltitude = 0;
    double speedMetresPerSecond = 230;
    // Standing at the route's start this long before the first takeoff
    // roll, so that a sped-up stand-in is read on the ground before it flies.
    double standFirstSeconds = 0;
    std::string sessionDir;
    std::string planFile;  // a flight plan to fly instead of the round trip
    bool help = false;     // --help or -h: the usage is shown and nothing runs
};

// The options of a command line, or an error whose message names the first
// option it doesn't know or whose value is bad or missing; its code is 2, the
// exit status of a bad command line.
base::Result<SimOptions> ParseSimOptions(int argc, const char* const* argv);

// What --help shows: how to call the stand-in and every option it takes.
std::string SimUsage();

}  // namespace quorvel::simlink::sim
