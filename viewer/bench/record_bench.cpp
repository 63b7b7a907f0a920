// What the flight record costs.
//
// Appending: one fix written to the track (and handed to the system) against
// the tick's own exchange with the stand-in simulator, the six reads the fix
// comes from. Target: at most 0.1 x the exchange.
//
// The logbook: opening a logbook of 10,000 flights (reading its file, making
// the list, and reading the rows a list window shows first) against reading
// the same file's bytes alone. Target: at most 1.2 x the read.
//
// Last line: "record ratio: X (target: 0.1), logbook ratio: Y (target: 1.2)".

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "simlink/core/aircraft.h"
#include "simlink/core/link.h"
#include "simlink/tests/stand_in.h"
#include "viewer/bench/bench_timing.h"
#include "viewer/core/record/logbook.h"
#include "viewer/core/record/track_file.h"

namespace {

using namespace quorvel;
using viewer::record::LoggedFlight;
using viewer::record::TrackEntry;

constexpr int kRuns = 15;
constexpr int kTicks = 400;  // per run
constexpr int kFlights = 10000;
constexpr std::size_t kRowsShown = 40;

std::filesystem::path BenchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "quorvel_bench_record";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TrackEntry SomeFix(int tick) {
    TrackEntry fix;
    fix.UtcMilliseconds = 1797283195000 + 500 * tick;
    fix.Position = {50.0333 + tick * 1e-5, 8.5706};
    fix.AltitudeMetres = 3048;
    fix.GroundSpeedMetresPerSecond = 230;
    fix.HeadingDegrees = 193.7;
    fix.OnGround = false;
    return fix;
}

// Per tick: the exchange, and the append, in microseconds; -1 on failure.
viewer::bench::PairedTimes AppendAgainstExchange(const std::filesystem::path& folder) {
    simlink::testing::StandIn simulator({});
    simlink::LinkState link(simulator.Connect());
    simlink::LinkResult result = simlink::LinkResult::Ok;
    simlink::ResetLink(link);
    viewer::record::TrackContents contents;
    auto writer =
        viewer::record::TrackWriter::Open((folder / "track-bench.qtr").string(), contents);
    if (!simulator.Ready() || !simlink::OpenLink(link, 0, result) || !writer) {
        return {-1, -1, -1};
    }
    simlink::AircraftReading reading;
    simlink::PositionTexts texts;
    bool allGood = true;
    int tick = 0;
    const auto appends = [&] {
        for (int i = 0; i < kTicks; ++i) {
            allGood = writer.value().Append(SomeFix(tick++)) && allGood;
        }
    };
    const auto exchanges = [&] {
        for (int i = 0; i < kTicks; ++i) {
            allGood = simlink::ReadAircraft(link, reading, texts).ok() && allGood;
        }
    };
    const auto times = viewer::bench::MedianPair(kRuns, appends, exchanges);
    return allGood ? times : viewer::bench::PairedTimes{-1, -1, -1};
}

std::string LogbookOf(const std::filesystem::path& folder) {
    const std::string file = (folder / "logbook.txt").string();
    auto logbook = viewer::record::Logbook::Open(file);
    for (int i = 0; i < kFlights && logbook; ++i) {
        LoggedFlight flight;
        flight.Id = "track-2026" + std::to_string(100000 + i);
        flight.TakeoffUtcMilliseconds = 1797283195000 + 3600000ll * i;
        flight.EndUtcMilliseconds = flight.TakeoffUtcMilliseconds + 3456789;
        flight.From = {{53.6304, 9.9882}, "Hamburg", "EDDH"};
        flight.To = {{50.0333 + i * 1e-4, 8.5706}, i % 3 ? "Frankfurt Main" : "", "EDDF"};
        flight.DistanceMetres = 412345.6 + i;
        flight.HighestMetres = 3048.0 + i % 100;
        flight.Name = i % 10 ? "" : "Rundflug " + std::to_string(i);
        logbook.value().Add(flight);
        if (i % 50 == 0) {
            logbook.value().Rename(flight.Id, "Umbenannt");
        }
        if (i % 100 == 1) {
            logbook.value().Delete(flight.Id);
        }
    }
    return file;
}

// listed: the flights listed; shown: the rows shown first that could be read.
viewer::bench::PairedTimes OpenAgainstRead(const std::string& file, std::size_t& listed,
                                           std::size_t& shown) {
    const auto open = [&] {
        const auto logbook = viewer::record::Logbook::Open(file);
        listed = logbook ? logbook.value().Count() : 0;
        shown = 0;
        for (std::size_t row = listed > kRowsShown ? listed - kRowsShown : 0; row < listed; ++row) {
            shown += logbook.value().Flight(row) ? 1 : 0;
        }
    };
    std::size_t bytes = 0;
    const auto read = [&] {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::string text(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        bytes += static_cast<std::size_t>(in.gcount());
    };
    return viewer::bench::MedianPair(kRuns, open, read);
}

}  // namespace

int main() {
    const std::filesystem::path folder = BenchFolder();
    const auto append = AppendAgainstExchange(folder);
    if (append.ratio < 0) {
        std::fprintf(stderr, "bench_record: the stand-in simulator or the track failed\n");
        return 1;
    }
    std::size_t listed = 0;
    std::size_t shown = 0;
    const auto open = OpenAgainstRead(LogbookOf(folder), listed, shown);
    std::filesystem::remove_all(folder);
    if (listed != kFlights - kFlights / 100 || shown != kRowsShown) {
        std::fprintf(stderr, "bench_record: the logbook lists %zu flights, shows %zu\n", listed,
                     shown);
        return 1;
    }
    std::printf("a fix appended %.2f us, the tick's exchange %.2f us: ratio %.3f\n",
                append.measured / kTicks * 1e6, append.floor / kTicks * 1e6, append.ratio);
    std::printf("a logbook of %d flights opened in %.2f ms, its file read in %.2f ms: ratio %.2f\n",
                kFlights, open.measured * 1e3, open.floor * 1e3, open.ratio);
    std::printf("record ratio: %.3f (target: 0.1), logbook ratio: %.2f (target: 1.2)\n",
                append.ratio, open.ratio);
    return 0;
}
