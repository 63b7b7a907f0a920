#pragma once
// How the stand-in simulator behaves, from its command line:
//   --class NAME             window class (UIPCMAIN, or FS98MAIN)
//   --hang                   take the message but never answer it
//   --answer N               answer N instead of 1
//   --interface-version HEX  value of offset 0x3304
//   --sim-version HEX        value of offset 0x3308 (0xFADE in the high word)
//   --quit-after SECONDS     end by itself after this long
//   --garbage MODE           spoil the answered records of every message but
//                            the version query: size, kind, target, noise,
//                            unterminated, short (the list ends after its
//                            first record), resized (every read answered
//                            with half its size, the records packed anew) or
//                            range (values out of any aircraft's range)
//   --at LAT,LON             hold the aircraft still at this place
//   --heading DEG            the held aircraft's true heading (default 0)
//   --altitude M             the held aircraft's altitude (default 0)
//   --speed M/S              ground speed along the route
//   --session DIR            (POSIX) where the window and atoms live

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
    std::string sessionDir;
};

// The options of a command line, or an error whose message names the first
// option it doesn't know or whose value is bad or missing; its code is 2, the
// exit status of a bad command line.
base::Result<SimOptions> ParseSimOptions(int argc, const char* const* argv);

}  // namespace quorvel::simlink::sim
