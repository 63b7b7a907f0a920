// A repaint of the viewport with nothing changed (the aircraft moving, a
// tooltip closing, an expose), every layer on over 100,000 objects at zoom
// step 3, against a paint of the map picture alone in the same viewport. The
// canvas keeps what it painted until the map or the markers change, so this
// measures the repaint from that store; the first paint after a layer command
// is the benchmark first-paint, the whole command the benchmark layer.
// Last line: "paint ratio: X (target: 3)".

#include <QApplication>
#include <QImageReader>
#include <cstdio>

#include "viewer/app/bench/bench_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/bench/bench_timing.h"

int main(int argc, char** argv) {
    using namespace quorvel::viewer::app;
    using namespace quorvel::viewer::app::bench;
    namespace timing = quorvel::viewer::bench;
    UseOffscreenQt(std::filesystem::temp_directory_path() / "quorvel_bench_runtime");
    QApplication application(argc, argv);
    const BenchFolder folder("quorvel_bench_paint", 100000);
    auto window = OpenWindowWithEveryLayer(folder.Path());
    const QRect visible = VisibleArea(*window);
    const QImage map =
        QImageReader(QString::fromStdString(window->State().Picture2.Picture)).read();
    QImage viewport(visible.size(), QImage::Format_ARGB32_Premultiplied);
    PaintViewport(*window, viewport);  // the first paint fills the store
    const timing::PairedTimes t = timing::MedianPair(
        31, [&] { PaintViewport(*window, viewport); },
        [&] {
            QPainter painter(&viewport);
            painter.drawImage(QPoint(), map, visible);
        });
    std::printf("viewport %d x %d px at zoom step 3\n", visible.width(), visible.height());
    std::printf("repaint with every layer %.3f ms; the map alone %.3f ms\n", t.measured * 1e3,
                t.floor * 1e3);
    std::printf("(medians; ratio = median of repaint / map alone, pair by pair)\n");
    std::printf("paint ratio: %.2f (target: 3)\n", t.ratio);
    return 0;
}
