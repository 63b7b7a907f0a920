// The viewer's start, as a process, to its first painted frame (the program's
// own sequence on the package's data, the decimal separator's message box
// left out), against a bare Qt window of the same size to its first frame.
// Parts, from inside the viewer's process: before main (loading the program
// and its libraries), the application object, building the window, the
// start-up sequence and the first paint. Also timed: the window's controls
// alone, built and shown without the start-up sequence (no database, no
// map), so that what the viewer's own work costs shows apart from Qt's cost
// of the designed controls.
// Last line: "startup ratio: X (target: 1.2)".

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "qtshared/twips.h"
#include "viewer/app/bench/bench_window.h"
#include "viewer/app/bench/child_process.h"
#include "viewer/app/map_canvas.h"
#include "viewer/bench/bench_timing.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvel::viewer::app;
using namespace quorvel::viewer::app::bench;
namespace timing = quorvel::viewer::bench;

void ViewerChild(int argc, char** argv, const QElapsedTimer& sinceMain, bool startUp) {
    QApplication application(argc, argv);
    const qint64 app = sinceMain.nsecsElapsed();
    ViewerEnvironment environment;
    environment.ProgramFolder = argv[2];
    environment.ConfigFile = (fs::path(argv[2]) / "config.ini").string();
    environment.MessageBox = [](QWidget*, const QString&) {};
    environment.MakeTransport = [] {
        return quorvel::simlink::MakePlatformTransport(
            (fs::temp_directory_path() / "quorvel_bench_startup_session").string());
    };
    environment.EndProgram = [] {};
    MainWindow window(std::move(environment));
    const qint64 built = sinceMain.nsecsElapsed();
    if (startUp) {
        window.Load();
    }
    const qint64 loaded = sinceMain.nsecsElapsed();
    ShowAndWaitForPaint(window, *window.Canvas());
    std::printf("painted %lld %lld %lld %lld\n", app, built, loaded, sinceMain.nsecsElapsed());
    std::fflush(stdout);
    std::_Exit(0);  // the first frame is out; the rest isn't start-up
}

void BareChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(quorvel::PxRect(0, 0, 9000, 12000).size());
    ShowAndWaitForPaint(window, window);
    std::printf("painted\n");
    std::fflush(stdout);
    std::_Exit(0);
}

struct ViewerRun {
    double total = 0;
    double app = 0, built = 0, loaded = 0, painted = 0;  // seconds since main
};

// role: "viewer", or "controls" for the window without its start-up sequence.
ViewerRun RunViewer(const std::string& role, const fs::path& folder) {
    ViewerRun run;
    RunSelf({role, folder.string()}, [&](const std::string& line, double seconds) {
        long long app = 0, built = 0, loaded = 0, painted = 0;
        if (std::sscanf(line.c_str(), "painted %lld %lld %lld %lld", &app, &built, &loaded,
                        &painted) == 4) {
            const auto since = [](long long ns) { return static_cast<double>(ns) * 1e-9; };
            run = {seconds, since(app), since(built), since(loaded), since(painted)};
            return false;
        }
        return true;
    });
    return run;
}

double RunBare() {
    double total = 0;
    RunSelf({"bare"}, [&](const std::string& line, double seconds) {
        total = seconds;
        return line.rfind("painted", 0) != 0;
    });
    return total;
}

int Parent() {
    const BenchFolder folder("quorvel_bench_startup", -1);
    RunViewer("viewer", folder.Path());  // warm-up: libraries and files in the page cache
    RunBare();
    constexpr int kRuns = 15;
    std::vector<double> viewer, bare, controls, ratios, beforeMain, app, built, loaded, painted;
    for (int i = 0; i < kRuns; ++i) {
        const ViewerRun run = RunViewer("viewer", folder.Path());
        viewer.push_back(run.total);
        bare.push_back(RunBare());
        controls.push_back(RunViewer("controls", folder.Path()).total);
        ratios.push_back(viewer.back() / bare.back());
        beforeMain.push_back(run.total - run.painted);
        app.push_back(run.app);
        built.push_back(run.built - run.app);
        loaded.push_back(run.loaded - run.built);
        painted.push_back(run.painted - run.loaded);
    }
    using timing::Median;
    std::printf("viewer to its first frame %.1f ms; bare window %.1f ms\n", Median(viewer) * 1e3,
                Median(bare) * 1e3);
    std::printf(
        "  viewer's parts: before main %.1f ms, application %.1f ms, window built %.1f ms, "
        "start-up sequence %.1f ms, first paint %.1f ms\n",
        Median(beforeMain) * 1e3, Median(app) * 1e3, Median(built) * 1e3, Median(loaded) * 1e3,
        Median(painted) * 1e3);
    std::printf("the window's controls alone, without the start-up sequence, %.1f ms\n",
                Median(controls) * 1e3);
    std::printf("(medians of %d runs each; ratio = median of viewer / bare, pair by pair)\n",
                kRuns);
    std::printf("startup ratio: %.2f (target: 1.2)\n", Median(ratios));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    UseOffscreenQt(fs::temp_directory_path() / "quorvel_bench_runtime");
    const std::string role = argc > 1 ? argv[1] : "";
    if ((role == "viewer" || role == "controls") && argc > 2) {
        ViewerChild(argc, argv, sinceMain, role == "viewer");
    } else if (role == "bare") {
        BareChild(argc, argv);
    }
    return Parent();
}
