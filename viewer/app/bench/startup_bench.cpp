// The viewer's start, as a process, to its first painted frame (the program's
// own sequence on the package's data, the decimal separator's message box
// left out), against the same window's controls built and shown without the
// start-up sequence: Qt's cost of the designed controls (fonts, built-in
// pictures, menus), which no work of the viewer's removes, is in both, so
// the ratio is what the viewer's own start costs on top. For information,
// also against a bare Qt window of the same size, and on both the offscreen
// platform and an X server (Xvfb, where scripts/bench starts one). Parts,
// from inside the viewer's process: before main (loading the program and
// its libraries), the application object, building the window, the start-up
// sequence and the first paint.
// Last line: "startup ratio: X (target: 1.15)", on the offscreen platform.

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

// role "viewer": the program's start on the package in folder. Role
// "controls": the same window built and shown without the start-up
// sequence, and on no program folder, so that it doesn't begin to decode the
// first map either.
void ViewerChild(int argc, char** argv, const QElapsedTimer& sinceMain, bool startUp) {
    QApplication application(argc, argv);
    const qint64 app = sinceMain.nsecsElapsed();
    ViewerEnvironment environment;
    environment.ProgramFolder = startUp ? argv[2] : "";
    environment.ConfigFile = (fs::path(argv[2]) / "config.ini").string();
    environment.MessageBox = [](QWidget*, const QString&) {};
    environment.StartUpBox = [](QWidget*, const QString&, const QString&) { return false; };
    environment.MakeTransport = [] {
        return quorvel::simlink::MakePlatformTransport(
            (fs::temp_directory_path() / "quorvel_bench_startup_session").string());
    };
    environment.EndProgram = [] {};
    environment.DesktopArea = ScreenDesktopArea;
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

struct Series {
    double toControls = 0;  // median of viewer / controls, run by run
    double toBare = 0;      // median of viewer / bare
};

// kRuns of the viewer, its controls alone and the bare window in turn, on
// the platform the children are started with.
Series RunSeries(const char* platform, const fs::path& folder) {
    qputenv("QT_QPA_PLATFORM", platform);
    RunViewer("viewer", folder);  // warm-up: libraries and files in the page cache
    RunBare();
    constexpr int kRuns = 15;
    std::vector<double> viewer, controls, bare, toControls, toBare;
    std::vector<double> beforeMain, app, built, loaded, painted;
    for (int i = 0; i < kRuns; ++i) {
        const ViewerRun run = RunViewer("viewer", folder);
        viewer.push_back(run.total);
        controls.push_back(RunViewer("controls", folder).total);
        bare.push_back(RunBare());
        toControls.push_back(viewer.back() / controls.back());
        toBare.push_back(viewer.back() / bare.back());
        beforeMain.push_back(run.total - run.painted);
        app.push_back(run.app);
        built.push_back(run.built - run.app);
        loaded.push_back(run.loaded - run.built);
        painted.push_back(run.painted - run.loaded);
    }
    using timing::Median;
    std::printf(
        "%s: viewer to its first frame %.1f ms; its controls alone %.1f ms; bare window %.1f ms\n",
        platform, Median(viewer) * 1e3, Median(controls) * 1e3, Median(bare) * 1e3);
    std::printf(
        "  viewer's parts: before main %.1f ms, application %.1f ms, window built %.1f ms, "
        "start-up sequence %.1f ms, first paint %.1f ms\n",
        Median(beforeMain) * 1e3, Median(app) * 1e3, Median(built) * 1e3, Median(loaded) * 1e3,
        Median(painted) * 1e3);
    const Series series{Median(toControls), Median(toBare)};
    std::printf("  %s: ratio against the controls alone %.2f, against the bare window %.2f\n",
                platform, series.toControls, series.toBare);
    return series;
}

int Parent() {
    const BenchFolder folder("quorvel_bench_startup", -1);
    const Series offscreen = RunSeries("offscreen", folder.Path());
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("xcb: no X display, left out (scripts/bench starts Xvfb for it)\n");
    } else {
        RunSeries("xcb", folder.Path());
    }
    std::printf("(medians of 15 runs each; ratios pair by pair, for information but the last)\n");
    std::printf("offscreen: startup ratio against the bare window %.2f\n", offscreen.toBare);
    std::printf("startup ratio: %.2f (target: 1.15)\n", offscreen.toControls);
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
