// A layer command end to end, as the user waits for it: the click on the
// objects button with every other layer on at zoom step 3 (RedrawLayers, the
// marker pictures, the index) and the first paint of the viewport. Floor: the
// same bare SQLite scan plus drawing every visible marker's picture, decoded
// beforehand, with QPainter into a canvas-size picture. At 10,000, 100,000
// and 1,000,000 objects; parts at each size: scan, per-row work (RedrawLayers
// - scan), pictures, index and paint.
// Last line: "layer ratio: X (target: 1.5)", at 100,000 objects.

#include <QApplication>
#include <QImageReader>
#include <cstdio>
#include <map>
#include <optional>

#include "qtshared/twips.h"
#include "viewer/app/bench/bench_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/picture_files.h"
#include "viewer/bench/bare_scan.h"
#include "viewer/bench/bench_timing.h"
#include "viewer/core/layers/redraw.h"

namespace {

using namespace quorvel::viewer;
using namespace quorvel::viewer::app;
using namespace quorvel::viewer::app::bench;
namespace timing = quorvel::viewer::bench;

struct Parts {
    double redraw = 0, scan = 0, picturesAndIndex = 0, index = 0, paint = 0, sprites = 0;
};

// The index alone, its pictures' sizes known beforehand.
double IndexSeconds(MainWindow& window, int runs) {
    const ViewerState& state = window.State();
    const PictureFiles files(state.ProgramFolder);
    std::map<std::string, std::optional<TwipSize>> sizes;
    const PictureSizeOf sizeOf = [&](const std::string& path) { return sizes[path]; };
    for (const Marker& marker : state.MarkerPool.Markers()) {
        const std::string& path = state.MarkerPool.PicturePath(marker);
        if (!sizes.contains(path)) {
            const QSize size = QImageReader(files.Resolve(path)).size();
            sizes[path] = TwipSize{quorvel::Twips(size.width()), quorvel::Twips(size.height())};
        }
    }
    const TwipSize canvas{state.Picture2.Width, state.Picture2.Height};
    return timing::MedianSeconds(runs, [&] { MarkerGrid(state.MarkerPool, sizeOf, canvas); });
}

Parts MeasureParts(MainWindow& window, const timing::BareScan& scan, const Sprites& sprites,
                   QImage& canvasImage, QImage& viewport, int runs) {
    Parts parts;
    ViewerState& state = window.State();
    MapCanvas& canvas = *window.Canvas();
    std::size_t sink = 0;
    parts.redraw = timing::MedianSeconds(runs, [&] { SwitchLayerOn(state, Layer::Objects); });
    parts.scan = timing::MedianSeconds(runs, [&] { sink += scan.Run(); });
    parts.picturesAndIndex = timing::MedianSeconds(runs, [&] {
        canvas.MarkersChanged();
        canvas.MarkerAt(QPoint());
    });
    parts.index = IndexSeconds(window, runs);
    std::vector<double> paints;
    for (int i = 0; i < runs; ++i) {
        canvas.MarkersChanged();
        canvas.MarkerAt(QPoint());
        paints.push_back(timing::Seconds([&] { PaintViewport(window, viewport); }));
    }
    parts.paint = timing::Median(paints);
    parts.sprites = timing::MedianSeconds(runs, [&] {
        QPainter painter(&canvasImage);
        sprites.Draw(painter, canvasImage.rect(), false);
    });
    std::printf("  (scan checksum %zu)\n", sink);
    return parts;
}

double RunAt(int objects, int runs) {
    const BenchFolder folder("quorvel_bench_layer", objects);
    auto window = OpenWindowWithEveryLayer(folder.Path());
    const timing::BareScan scan(folder.DatabaseFile());
    const Sprites sprites(*window);
    QImage canvasImage(window->Canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage viewport(VisibleArea(*window).size(), QImage::Format_ARGB32_Premultiplied);
    std::size_t sink = 0;
    const timing::PairedTimes t = timing::MedianPair(
        runs,
        [&] {
            Click(*window, "cmd_SetObjects");
            PaintViewport(*window, viewport);
        },
        [&] {
            sink += scan.Run();
            QPainter painter(&canvasImage);
            sprites.Draw(painter, canvasImage.rect(), false);
        },
        // The layer buttons toggle: every timed click must switch the layer on.
        [&] {
            if (window->State().LayerFlags.ShowObjects != 0) {
                Click(*window, "cmd_SetObjects");
            }
        });
    const Parts p = MeasureParts(*window, scan, sprites, canvasImage, viewport, runs);
    std::printf(
        "%8d objects, %7d markers: layer command %7.1f ms, floor %7.1f ms, ratio %.2f "
        "(checksum %zu)\n",
        objects, MarkerCount(window->State().MarkerPool), t.measured * 1e3, t.floor * 1e3, t.ratio,
        sink);
    std::printf(
        "  parts: scan %.1f ms, per-row work %.1f ms (RedrawLayers %.1f ms), pictures %.1f ms, "
        "index %.1f ms, first paint %.1f ms; floor's sprites %.1f ms\n",
        p.scan * 1e3, (p.redraw - p.scan) * 1e3, p.redraw * 1e3,
        (p.picturesAndIndex - p.index) * 1e3, p.index * 1e3, p.paint * 1e3, p.sprites * 1e3);
    return t.ratio;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenQt(std::filesystem::temp_directory_path() / "quorvel_bench_runtime");
    QApplication application(argc, argv);
    const double ratio = timing::RatioAtEveryScale(RunAt);
    std::printf("(medians; ratio = median of command / floor, pair by pair)\n");
    std::printf("layer ratio: %.2f (target: 1.5)\n", ratio);
    return 0;
}
