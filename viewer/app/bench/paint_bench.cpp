// One paint of the map canvas's viewport at zoom step 3 with every layer of a
// 100,000-object database on, against a paint of the map picture alone in the
// same viewport. The canvas keeps what it painted until the map or the markers
// change, so a repaint (the aircraft moving, scrolling, an expose) comes from
// there; the first paint after a redraw draws every marker in the viewport and
// is shown too, as is the time of a full layer command (redraw plus paint).
// Last line: "paint ratio: X (target: 3)", for the repaint.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include "twips/twips.h"
#include "viewer/app/main_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/bench/synthetic_database.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvel::viewer;
using Clock = std::chrono::steady_clock;
constexpr const char* kBenchKey = "B3nchK";
constexpr int kRuns = 30;

double Seconds(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The shortest of kRuns runs of each, taken in turn: the machine is shared.
std::pair<double, double> Shortest(const std::function<void()>& a, const std::function<void()>& b) {
    double best[2] = {1e9, 1e9};
    for (int i = 0; i < kRuns; ++i) {
        best[0] = std::min(best[0], Seconds(a));
        best[1] = std::min(best[1], Seconds(b));
    }
    return {best[0], best[1]};
}

// A program folder: the package's pictures and the synthetic database.
fs::path MakeProgramFolder() {
    const fs::path folder = fs::temp_directory_path() / "quorvel_bench_paint";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    for (const auto& entry : fs::directory_iterator(QUORVEL_PACKAGE_DATA)) {
        if (entry.path().filename() != "objects.jpg") {
            fs::create_symlink(entry.path(), folder / "data" / entry.path().filename());
        }
    }
    std::ofstream(folder / "config.ini")
        << "[Sprache]\nLanguage=English\n\n[Daten]\nSchluessel=" << kBenchKey << "\n";
    bench::BuildSyntheticDatabase((folder / "data" / "objects.jpg").string(),
                                  QUORVEL_VIEWER_SCHEMA_SQL, kBenchKey, bench::SyntheticSize{});
    return folder;
}

std::unique_ptr<app::MainWindow> OpenWindow(const fs::path& folder) {
    app::ViewerEnvironment environment;
    environment.ProgramFolder = folder.string();
    environment.ConfigFile = (folder / "config.ini").string();
    environment.MessageBox = [](QWidget*, const QString&) {};
    environment.MakeTransport = [folder] {
        return quorvel::simlink::MakePlatformTransport((folder / "session").string());
    };
    environment.EndProgram = [] {};
    auto window = std::make_unique<app::MainWindow>(std::move(environment));
    window->Load();
    window->LayoutFor(9000, 12000);
    return window;
}

void Click(app::MainWindow& window, const char* button) {
    window.findChild<QToolButton*>(button)->click();
}

// Zoom step 3, scrolled to the middle of the map.
void ZoomAndCentre(app::MainWindow& window) {
    Click(window, "cmd_ZoomIn");
    Click(window, "cmd_ZoomIn");
    for (const char* name : {"VScroll1", "HScroll1"}) {
        auto* bar = window.findChild<QScrollBar*>(name);
        bar->setValue(bar->maximum() / 2);
    }
}

// What the viewport shows of the canvas, painted into image.
void PaintViewport(app::MainWindow& window, QImage& image) {
    app::MapCanvas* canvas = window.Canvas();
    const QRect visible(-canvas->pos(), image.size());
    QPainter painter(&image);
    canvas->render(&painter, QPoint(), QRegion(visible), QWidget::DrawChildren);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const fs::path folder = MakeProgramFolder();
    // Qt's runtime folder, so that it has nothing to say about a missing one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const fs::path runtime = folder / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
    }
    QApplication application(argc, argv);

    auto layers = OpenWindow(folder);
    ZoomAndCentre(*layers);
    const QSize viewport = layers->Canvas()->parentWidget()->size();
    QImage image(viewport, QImage::Format_ARGB32_Premultiplied);
    const QPixmap map(QString::fromStdString(layers->State().Picture2.Picture));
    const QRect visible(-layers->Canvas()->pos(), viewport);
    const auto paintMapAlone = [&] {
        QPainter painter(&image);
        painter.drawPixmap(image.rect(), map, visible);
    };

    for (const char* button : {"cmd_ViewGrid", "cmd_ViewWater", "cmd_SetCity", "cmd_SetAirport"}) {
        Click(*layers, button);
    }
    // The last layer command: redraw of every layer, then the paint after it.
    const double command = Seconds([&] {
        Click(*layers, "cmd_SetObjects");
        PaintViewport(*layers, image);
    });
    const auto [withLayers, mapAlone] =
        Shortest([&] { PaintViewport(*layers, image); }, paintMapAlone);
    // After a redraw: the marker pictures read again and the index built (at
    // the first look-up), then the first paint draws every marker in view.
    const auto [reread, firstPaint] = Shortest(
        [&] {
            layers->Canvas()->MarkersChanged();
            layers->Canvas()->MarkerAt(QPoint());
        },
        [&] { PaintViewport(*layers, image); });

    const int markers = MarkerCount(layers->State().MarkerPool);
    std::printf("viewport: %d x %d px at zoom step 3, %d markers in the pool\n", viewport.width(),
                viewport.height(), markers);
    std::printf("layer command with every layer on (redraw + paint): %.1f ms\n", command * 1e3);
    std::printf("after a redraw: marker pictures read and index built: %.1f ms\n", reread * 1e3);
    std::printf("first paint after a redraw, every layer: %.3f ms (%.1f x the map alone)\n",
                firstPaint * 1e3, firstPaint / mapAlone);
    std::printf("repaint with every layer: %.3f ms\n", withLayers * 1e3);
    std::printf("paint of the map alone: %.3f ms\n", mapAlone * 1e3);
    fs::remove_all(folder);
    std::printf("paint ratio: %.2f (target: 3)\n", withLayers / mapAlone);
    return 0;
}
