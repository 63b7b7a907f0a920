// The stand-in simulator's command line.

#include "simlink/sim/sim_options.h"

#include <cstdlib>
#include <map>

namespace quorvel::simlink::sim {

namespace {

// Reads the whole text as one integer in the given base, keeping strtoll's result only if every
// character was consumed: "12" passes while "12x" and "" fail. With base 0, "0x1F" is read as hex
// and "017" as octal. With base 16, "FADE0009" and "0xFADE0009" give the same number. The value is
// written even when the check fails, so the option is altered but the parse is rejected.
bool ToNumber(const std::string& text, int base, std::int64_t& value) {
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, base);
    return !text.empty() && end != nullptr && *end == '\0';
}

// Works like ToNumber for a floating value: "1e3" gives 1000, while "5s" or an empty text fails
// because strtod stops before the end.
bool ToDouble(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end != nullptr && *end == '\0';
}

// Only these exact lower-case names are taken. Garbage::None has no name, so it can only be the
// default. On an unknown name the mode is left as it was and the option fails.
bool ToGarbage(const std::string& text, Garbage& garbage) {
    static const std::map<std::string, Garbage> kModes = {{"size", Garbage::Size},
                                                          {"kind", Garbage::Kind},
                                                          {"target", Garbage::Target},
                                                          {"noise", Garbage::Noise},
                                                          {"unterminated", Garbage::Unterminated},
                                                          {"short", Garbage::Short},
                                                          {"resized", Garbage::Resized},
                                                          {"range", Garbage::Range}};
    const auto found = kModes.find(text);
    if (found == kModes.end()) {
        return false;
    }
    garbage = found->second;
    return true;
}

bool ToPlace(const std::string& text, SimOptions& options) {
    const auto comma = text.find(',');
    double latitude = 0;
    double longitude = 0;
    if (comma == std::string::npos || !ToDouble(text.substr(0, comma), latitude) ||
        !ToDouble(text.substr(comma + 1), longitude)) {
        return false;
    }
    options.fixedLatitude = latitude;
    options.fixedLongitude = longitude;
    return true;
}

// False means an unknown name or a bad value, which ParseSimOptions turns into an error.
bool TakeValue(const std::string& name, const std::string& value, SimOptions& options) {
    std::int64_t number = 0;
    if (name == "--class") {
        options.windowClass = value;
        return !value.empty();
    }
    if (name == "--answer") {
        return ToNumber(value, 0, options.answer);
    }
    // Name and parse are tested together, so a bad hex value falls through the remaining names to
    // the final false. The cast keeps the low 32 bits, so "1FFFFFFFF" gives 0xFFFFFFFF.
    if (name == "--interface-version" && ToNumber(value, 16, number)) {
        options.interfaceVersion = static_cast<std::uint32_t>(number);
        return true;
    }
    if (name == "--sim-version" && ToNumber(value, 16, number)) {
        options.simulatorVersion = static_cast<std::uint32_t>(number);
        return true;
    }
    if (name == "--quit-after") {
        return ToDouble(value, options.quitAfterSeconds);
    }
    if (name == "--garbage") {
        return ToGarbage(value, options.garbage);
    }
    if (name == "--at") {
        return ToPlace(value, options);
    }
    if (name == "--heading") {
        return ToDouble(value, options.fixedHeading);
    }
    if (name == "--altitude") {
        return ToDouble(value, options.fixedAltitude);
    }
    if (name == "--speed") {
        return ToDouble(value, options.speedMetresPerSecond);
    }
    if (name == "--stand-first") {
        return ToDouble(value, options.standFirstSeconds);
    }
    // An empty folder is accepted here, unlike an empty class or plan.
    if (name == "--session") {
        options.sessionDir = value;
        return true;
    }
    if (name == "--plan") {
        options.planFile = value;
        return !value.empty();
    }
    return false;
}

}  // namespace

// Starts from the defaults and overrides them in command-line order, so a repeated option's last
// value wins; argv[0] is skipped.
base::Result<SimOptions> ParseSimOptions(int argc, const char* const* argv) {
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--hang") {
            options.hang = true;
            continue;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // Every other option consumes the next argument whatever it looks like: "--class --hang"
        // sets the class to "--hang". A missing value or a false TakeValue stops the parse at once
        // with code 2, dropping everything read before.
        if (i + 1 >= argc || !TakeValue(name, argv[i + 1], options)) {
            return base::Error{2, "bad option or value: " + name};
        }
        // Steps past the consumed value: for "--speed 100 --hang", i goes 1, then 3.
        ++i;
    }
    return options;
}

// The options and garbage modes listed here are exactly those that ParseSimOptions, TakeValue and
// ToGarbage accept.
std::string SimUsage() {
    return "Usage: quorvel_sim [OPTION]...\n"
           "A stand-in for the flight simulator's inter-process interface until it is\n"
           "ended: its aircraft flies Hamburg - Frankfurt - Munich - Hamburg again and\n"
           "again, taking off and landing at each field and standing there a while\n"
           "(the on-ground flag with it), or a flight plan's waypoints once as one\n"
           "flight (--plan), or is held still in the air with --at.\n"
           "\n"
           "  --class NAME             window class (UIPCMAIN, or FS98MAIN)\n"
           "  --hang                   take the message but never answer it\n"
           "  --answer N               answer N instead of 1\n"
           "  --interface-version HEX  value of offset 0x3304\n"
           "  --sim-version HEX        value of offset 0x3308 (0xFADE in the high word)\n"
           "  --quit-after SECONDS     end by itself after this long\n"
           "  --garbage MODE           spoil the answered records of every message but the\n"
           "                           version query: size, kind, target, noise,\n"
           "                           unterminated, short (the list ends after its first\n"
           "                           record), resized (every read answered with half its\n"
           "                           size, the records packed anew) or range (values out\n"
           "                           of any aircraft's range)\n"
           "  --at LAT,LON             hold the aircraft still at this place\n"
           "  --heading DEG            the held aircraft's true heading (default 0)\n"
           "  --altitude M             the held aircraft's altitude (default 0)\n"
           "  --speed M/S              ground speed along the route (default 230)\n"
           "  --stand-first SECONDS    stand at the route's start this long first\n"
           "  --plan FILE              fly the waypoints of this flight plan (.PLN) once,\n"
           "                           in order, and stand still at the last\n"
           "  --session DIR            (POSIX) where the window and atoms live\n"
           "  -h, --help               show this and end\n";
}

}  // namespace quorvel::simlink::sim
