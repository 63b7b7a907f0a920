// The first paint of the viewport after a layer command (every layer on,
// 100,000 objects, zoom step 3, the middle of the map), the marker pictures
// read and the index built beforehand. Floor: drawing what the viewport
// shows, already decoded, with QPainter into a viewport-size picture: the
// map's part, the markers' pictures in view and the cities' labels in view.
// Last line: "first-paint ratio: X (target: 1.5)".

#include <QApplication>
#include <QImageReader>
#include <cstdio>

#include "viewer/app/bench/bench_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/bench/bench_timing.h"

namespace {

using namespace quorvel::viewer::app;
using namespace quorvel::viewer::app::bench;
namespace timing = quorvel::viewer::bench;

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenQt(std::filesystem::temp_directory_path() / "quorvel_bench_runtime");
    QApplication application(argc, argv);
    const BenchFolder folder("quorvel_bench_first_paint", 100000);
    auto window = OpenWindowWithEveryLayer(folder.Path());
    const Sprites sprites(*window);
    const QRect visible = VisibleArea(*window);
    const QImage map =
        QImageReader(QString::fromStdString(window->State().Picture2.Picture)).read();
    QImage viewport(visible.size(), QImage::Format_ARGB32_Premultiplied);
    MapCanvas& canvas = *window->Canvas();
    constexpr int kRuns = 31;
    std::vector<double> paints, floors, ratios;
    for (int i = 0; i < kRuns; ++i) {
        canvas.MarkersChanged();
        canvas.MarkerAt(QPoint());
        paints.push_back(timing::Seconds([&] { PaintViewport(*window, viewport); }));
        floors.push_back(timing::Seconds([&] {
            QPainter painter(&viewport);
            painter.setFont(canvas.font());
            painter.drawImage(QPoint(), map, visible);
            sprites.Draw(painter, visible, true);
        }));
        ratios.push_back(paints.back() / floors.back());
    }
    const double mapAlone = timing::MedianSeconds(kRuns, [&] {
        QPainter painter(&viewport);
        painter.drawImage(QPoint(), map, visible);
    });
    std::printf("viewport %d x %d px at zoom step 3, %d marker pictures in view\n", visible.width(),
                visible.height(), sprites.CountIn(visible));
    std::printf("first paint %.3f ms; floor %.3f ms (of it the map's part %.3f ms)\n",
                timing::Median(paints) * 1e3, timing::Median(floors) * 1e3, mapAlone * 1e3);
    std::printf("(medians; ratio = median of paint / floor, pair by pair)\n");
    std::printf("first-paint ratio: %.2f (target: 1.5)\n", timing::Median(ratios));
    return 0;
}
