// RedrawLayers with every layer on at zoom step 3, against the bare SQLite
// scan of the same rows and columns (the floor), at 10,000, 100,000 and
// 1,000,000 objects. Parts: the scan and the per-row work (redraw - scan).
// Beside it, what the window adds after every redraw: arranging the cities'
// names among the markers (ArrangeCityLabels), against the same floor.
// Last line: "redraw ratio: X (target: 1.5)", at 100,000 objects.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "viewer/bench/bare_scan.h"
#include "viewer/bench/bench_timing.h"
#include "viewer/bench/synthetic_database.h"
#include "viewer/core/database/object_database.h"
#include "viewer/core/labels/city_labels.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/viewer_state.h"

namespace {

using namespace quorvel::viewer;
constexpr const char* kBenchKey = "B3nchK";

struct Figures {
    int markers = 0;
    std::size_t checksum = 0;  // of the bare scans, so that none is left out
    bench::PairedTimes times;
    bench::PairedTimes labels;
};

// The canvas's names: 7 pixels a letter and 13 high; 11-pixel markers.
void ArrangeLabels(ViewerState& state) {
    ArrangeCityLabels(
        state,
        [](const std::string&) {
            return std::optional<TwipSize>(TwipSize{165, 165});
        },
        [](const std::string& caption) {
            return TwipSize{105.0 * static_cast<double>(caption.size()), 195};
        });
}

Figures RunAt(int objects, int runs) {
    const auto folder = std::filesystem::temp_directory_path() / "quorvel_bench_redraw";
    std::filesystem::create_directories(folder / "data");
    const std::string file = ObjectDatabaseFile(folder.string());
    bench::BuildSyntheticDatabase(file, QUORVEL_VIEWER_SCHEMA_SQL, kBenchKey,
                                  bench::SyntheticSize{.objects = objects});

    ViewerState state;
    state.ProgramFolder = folder.string();
    state.CipherKey = kBenchKey;
    state.DecimalSeparator = ".";
    state.ZoomLevel = 3;
    state.Picture2.Width = 4 * 40095;
    state.Picture2.Height = 4 * 47055;
    state.LayerFlags = {1, 1, 1, 1, 1, 1};
    OpenObjectDatabase(state.ObjectDatabase, state.ProgramFolder);

    Figures figures;
    {
        const bench::BareScan scan(file);
        figures.times = bench::MedianPair(
            runs, [&] { RedrawLayers(state, RedrawOrder::ObjectsOnTop); },
            [&] { figures.checksum += scan.Run(); });
        figures.markers = MarkerCount(state.MarkerPool);
        figures.labels = bench::MedianPair(
            runs, [&] { ArrangeLabels(state); }, [&] { figures.checksum += scan.Run(); });
    }
    state = ViewerState{};
    std::filesystem::remove_all(folder);
    return figures;
}

}  // namespace

int main() {
    const double ratio = bench::RatioAtEveryScale([](int objects, int runs) {
        const Figures f = RunAt(objects, runs);
        const bench::PairedTimes& t = f.times;
        std::printf(
            "%8d objects, %7d markers: RedrawLayers %7.1f ms = scan %7.1f ms + per-row work "
            "%7.1f ms; ratio %.2f (checksum %zu)\n",
            objects, f.markers, t.measured * 1e3, t.floor * 1e3, (t.measured - t.floor) * 1e3,
            t.ratio, f.checksum);
        std::printf("%8s  then the cities' names arranged: %7.1f ms = %.2f x the scan\n", "",
                    f.labels.measured * 1e3, f.labels.ratio);
        return t.ratio;
    });
    std::printf("(medians; ratio = median of RedrawLayers / bare scan, pair by pair)\n");
    std::printf("redraw ratio: %.2f (target: 1.5)\n", ratio);
    return 0;
}
