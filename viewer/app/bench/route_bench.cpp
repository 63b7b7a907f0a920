// What a flight plan adds to a repaint of the viewport: a plan of 1,000 legs
// winding through and around the view (every waypoint's symbol and name,
// every leg's line, the labels of those long enough), every other layer on
// over 100,000 objects at zoom step 3. Timed as the repaint with the route's
// layer on less the same repaint with it off, pair by pair, against the
// redraw's floor (the bare SQLite scan of the same database).
// Last line: "route ratio: X (target: 0.2)".

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "qtshared/twips.h"
#include "viewer/app/bench/bench_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/plan_menu.h"
#include "viewer/bench/bare_scan.h"
#include "viewer/bench/bench_timing.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/plan/pln_writer.h"
#include "viewer/core/viewer_state.h"

namespace {

using namespace quorvel::viewer;
using namespace quorvel::viewer::app;
using namespace quorvel::viewer::app::bench;
namespace timing = quorvel::viewer::bench;

constexpr int kLegs = 1000;
constexpr int kRows = 25;  // of the serpentine the waypoints lie on

// A serpentine of kLegs legs over an area twice the view's size around it,
// the waypoints' kinds in turn; every leg of a row long, each turn short.
plan::FlightPlan Serpentine(const ViewerState& state, const QRect& view) {
    const QRect area =
        view.adjusted(-view.width() / 2, -view.height() / 2, view.width() / 2, view.height() / 2);
    const int perRow = (kLegs + 1 + kRows - 1) / kRows;
    constexpr plan::WaypointType kKinds[] = {plan::WaypointType::User, plan::WaypointType::Vor,
                                             plan::WaypointType::Ndb, plan::WaypointType::Airport,
                                             plan::WaypointType::Intersection};
    plan::FlightPlan plan;
    plan.Title = "Serpentine";
    for (int i = 0; i <= kLegs; ++i) {
        const int row = i / perRow;
        const int along = row % 2 == 0 ? i % perRow : perRow - 1 - i % perRow;
        MapPoint at;
        at.Left = quorvel::Twips(area.left() + along * area.width() / (perRow - 1));
        at.Top = quorvel::Twips(area.top() + row * area.height() / kRows);
        plan::Waypoint waypoint;
        waypoint.Id = "P";
        waypoint.Id += std::to_string(i);
        waypoint.Type = kKinds[i % std::size(kKinds)];
        waypoint.Position = CanvasToGeo(CanvasSize(state), at);
        waypoint.AltitudeFeet = 4500;
        plan.Waypoints.push_back(waypoint);
    }
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenQt(std::filesystem::temp_directory_path() / "quorvel_bench_runtime");
    QApplication application(argc, argv);
    const BenchFolder folder("quorvel_bench_route", 100000);
    auto window = OpenWindowWithEveryLayer(folder.Path());
    const QRect visible = VisibleArea(*window);
    const std::filesystem::path file = folder.Path() / "Serpentine.PLN";
    std::ofstream(file, std::ios::binary) << plan::PlnText(Serpentine(window->State(), visible));
    if (!window->Plan().Open(QString::fromStdString(file.string())) ||
        window->Plan().Room().Plan()->Waypoints.size() != kLegs + 1) {
        std::fprintf(stderr, "the plan of %d legs was not opened\n", kLegs);
        return 1;
    }
    std::int16_t& route = LayerSwitch(window->State().LayerFlags, Layer::Route);
    const timing::BareScan scan(folder.DatabaseFile());
    QImage viewport(visible.size(), QImage::Format_ARGB32_Premultiplied);
    PaintViewport(*window, viewport);  // the first paint fills the store
    std::vector<double> with, without, floors, ratios;
    std::size_t sink = 0;
    for (int i = 0; i < 31; ++i) {
        route = 1;
        with.push_back(timing::Seconds([&] { PaintViewport(*window, viewport); }));
        route = 0;
        without.push_back(timing::Seconds([&] { PaintViewport(*window, viewport); }));
        floors.push_back(timing::Seconds([&] { sink += scan.Run(); }));
        ratios.push_back((with.back() - without.back()) / floors.back());
    }
    std::printf("viewport %d x %d px at zoom step 3, %d legs (scan checksum %zu)\n",
                visible.width(), visible.height(), kLegs, sink);
    std::printf("repaint with the route %.3f ms, without %.3f ms; redraw floor %.3f ms\n",
                timing::Median(with) * 1e3, timing::Median(without) * 1e3,
                timing::Median(floors) * 1e3);
    std::printf("(medians; ratio = median of (with - without) / floor, run by run)\n");
    std::printf("route ratio: %.2f (target: 0.2)\n", timing::Median(ratios));
    return 0;
}
