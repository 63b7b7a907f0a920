// Building scripted tracks.

#include "viewer/tests/record/track_script.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace quorvel::viewer::record::testing {

namespace {

// Fixes are 500 ms apart, which gives the link's 2 Hz. Every fix moves the clock on by this much.
constexpr std::int64_t kStep = 500;

// Fixes and Mark share one clock. Time always holds the stamp the next entry will get, so phases
// follow one another without gaps. Altitude carries over from one phase to the next, so a climb
// goes on after a break.
struct Builder {
    std::vector<TrackEntry> entries;
    std::int64_t time = kScriptStart;
    double altitude = 0;

    void Fixes(double seconds, std::optional<bool> onGround) {
        // The count is truncated milliseconds divided by the step. "G20" gives 20000 / 500 = 40
        // fixes, while "A0.3" gives 300 / 500 = 0 fixes and no time passes.
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(seconds * 1000) / kStep; ++i) {
            // Air fixes climb 5 m each, which is 10 m a second. An unset flag counts as air here,
            // so U phases climb too, but OnGround stays unset on the fix.
            altitude = onGround.value_or(false) ? 0 : altitude + 5;
            TrackEntry fix;
            fix.UtcMilliseconds = time;
            // Longitude grows by elapsed milliseconds / 1e6. A fix 1 s after the start is at
            // 8.001.
            fix.Position = {50.0, 8.0 + static_cast<double>(time - kScriptStart) / 1e6};
            fix.AltitudeMetres = altitude;
            fix.GroundSpeedMetresPerSecond = 60;
            fix.HeadingDegrees = 90;
            fix.OnGround = onGround;
            entries.push_back(fix);
            time += kStep;
        }
    }

    // A mark has only a kind and a stamp. The clock moves on after it, so the next fix comes the
    // given seconds later.
    void Mark(EntryKind kind, double seconds) {
        TrackEntry mark;
        mark.Kind = kind;
        mark.UtcMilliseconds = time;
        entries.push_back(mark);
        time += static_cast<std::int64_t>(seconds * 1000);
    }
};

}  // namespace

std::vector<TrackEntry> ScriptedTrack(std::string_view script) {
    Builder builder;
    while (!script.empty()) {
        const std::size_t end = script.find(' ');
        const std::string_view phase = script.substr(0, end);
        // The last phase has no space after it, so the rest of the script becomes empty and the
        // loop ends.
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        double seconds = 0;
        // The number is read after the phase letter. If no number can be read, seconds stays 0.
        // This is how "C" gets its zero.
        std::from_chars(phase.data() + 1, phase.data() + phase.size(), seconds);
        switch (phase[0]) {
            case 'G':
                builder.Fixes(seconds, true);
                break;
            case 'A':
                builder.Fixes(seconds, false);
                break;
            case 'U':
                builder.Fixes(seconds, std::nullopt);
                break;
            case 'L':
                builder.Mark(EntryKind::LinkLost, seconds);
                break;
            case 'C':
                builder.Mark(EntryKind::SimulatorClosed, 0);
                break;
            default:
                throw std::invalid_argument("unknown phase " + std::string(phase));
        }
    }
    return builder.entries;
}

// Gives seconds after kScriptStart. The third fix of a script is stamped 1000 ms later, which is
// 1.0.
double SecondsOf(const TrackEntry& entry) {
    return static_cast<double>(entry.UtcMilliseconds - kScriptStart) / 1000.0;
}

}  // namespace quorvel::viewer::record::testing
