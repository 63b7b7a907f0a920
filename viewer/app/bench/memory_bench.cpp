// Peak resident memory of the viewer with every layer on over 100,000
// objects at zoom step 3, each in a process of its own. Floor: the database
// file + one canvas-size picture of 32-bit pixels + a bare Qt window of the
// same size to its first frame. Parts: the resident set after each step.
// Last line: "memory ratio: X (target: 1.3)".

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "qtshared/twips.h"
#include "viewer/app/bench/bench_window.h"
#include "viewer/app/bench/child_process.h"
#include "viewer/app/map_canvas.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvel::viewer::app;
using namespace quorvel::viewer::app::bench;

constexpr double kMiB = 1024;  // KiB per MiB

void Report(const char* step) {
    std::printf("step %ld %s\n", ResidentKiB(), step);
    std::fflush(stdout);
}

void ViewerChild(QApplication& application, const fs::path& folder) {
    auto window = OpenWindow(folder);
    ShowAndWaitForPaint(*window, *window->Canvas());
    Report("started");
    ZoomAndCentre(*window);
    application.processEvents();
    Report("zoom step 3");
    for (const char* button :
         {"cmd_ViewGrid", "cmd_ViewWater", "cmd_SetCity", "cmd_SetAirport", "cmd_SetObjects"}) {
        Click(*window, button);
        window->Canvas()->repaint();
        Report(button);
    }
    const QSize canvas = window->Canvas()->size();
    std::printf("canvas %d %d\n", canvas.width(), canvas.height());
    std::printf("peak %ld\n", PeakResidentKiB());
}

void BareChild() {
    QWidget window;
    window.resize(quorvel::PxRect(0, 0, 9000, 12000).size());
    ShowAndWaitForPaint(window, window);
    std::printf("peak %ld\n", PeakResidentKiB());
}

int Parent(const fs::path& folderName) {
    const BenchFolder folder(folderName.string(), 100000);
    long viewerPeak = 0, barePeak = 0, width = 0, height = 0;
    std::printf("viewer, resident set after each step (MiB):\n");
    RunSelf({"viewer", folder.Path().string()}, [&](const std::string& line, double) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "step") {
            long kib = 0;
            std::string step;
            words >> kib;
            std::getline(words, step);
            std::printf("  %-16s %6.1f\n", step.c_str(), static_cast<double>(kib) / kMiB);
        } else if (word == "canvas") {
            words >> width >> height;
        } else if (word == "peak") {
            words >> viewerPeak;
        }
        return true;
    });
    RunSelf({"bare"}, [&](const std::string& line, double) {
        std::sscanf(line.c_str(), "peak %ld", &barePeak);
        return true;
    });
    const double database = static_cast<double>(fs::file_size(folder.DatabaseFile())) / 1024;
    const double picture = static_cast<double>(width * height * 4) / 1024;
    const double floor = database + picture + static_cast<double>(barePeak);
    std::printf(
        "viewer's peak %.1f MiB; floor %.1f MiB = database %.1f + canvas picture "
        "(%ld x %ld x 4 bytes) %.1f + bare window %.1f\n",
        static_cast<double>(viewerPeak) / kMiB, floor / kMiB, database / kMiB, width, height,
        picture / kMiB, static_cast<double>(barePeak) / kMiB);
    std::printf("memory ratio: %.2f (target: 1.3)\n", static_cast<double>(viewerPeak) / floor);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenQt(fs::temp_directory_path() / "quorvel_bench_runtime");
    const std::string role = argc > 1 ? argv[1] : "";
    if (role.empty()) {
        return Parent("quorvel_bench_memory");
    }
    QApplication application(argc, argv);
    if (role == "viewer" && argc > 2) {
        ViewerChild(application, argv[2]);
    } else {
        BareChild();
    }
    std::fflush(stdout);
    std::_Exit(0);  // the figures are out; tearing down adds nothing to measure
}
