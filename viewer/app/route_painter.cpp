// The flight plan's route: its legs as a violet line with a rim of the
// map's paper, the leg being flown in magenta and wider, each waypoint with
// its kind's symbol and its identifier, and each leg long enough for it with
// its true course and length. Drawn while the route's layer is on and a plan
// is open.

#include <QFontMetrics>
#include <QPolygonF>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/canvas_pixels.h"
#include "viewer/app/map_painter.h"
#include "viewer/app/plan_room.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/plan/plan_legs.h"
#include "viewer/core/plan/plan_readouts.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

const QColor kRouteColour(120, 40, 210);
const QColor kActiveColour(235, 0, 235);
constexpr double kRouteWidth = 3;
constexpr double kActiveWidth = 5;
constexpr double kSymbolRadius = 6;
// What a leg needs beyond its label's width: its ends' symbols and names.
constexpr double kLegTextRoom = 60;
// Room around the route's points for the symbols and the labels beside them.
constexpr int kLabelReachX = 120;
constexpr int kLabelReachY = 30;

struct Route {
    const plan::FlightPlan& plan;
    std::vector<QPointF> points;  // the waypoints on the canvas, pixels
};

std::optional<Route> RouteOf(const MapScene& scene) {
    if (scene.Plan == nullptr || scene.Plan->Plan() == nullptr ||
        !LayerOn(scene.State.LayerFlags, Layer::Route)) {
        return std::nullopt;
    }
    Route route{*scene.Plan->Plan(), {}};
    const TwipSize canvas = CanvasSize(scene.State);
    for (const plan::Waypoint& waypoint : route.plan.Waypoints) {
        route.points.push_back(CanvasPixels(canvas, waypoint.Position));
    }
    return route;
}

// Whether what is drawn of the points (their symbols, the line between
// them, the labels beside them) may reach into area: a long route mostly
// lies outside what is painted, and the painter's clip only saves the ink.
bool Reaches(const QRect& area, QPointF a, QPointF b) {
    return QRectF(a, b)
        .normalized()
        .adjusted(-kLabelReachX, -kLabelReachY, kLabelReachX, kLabelReachY)
        .intersects(area);
}

QRect Bounds(const std::optional<Route>& route) {
    QRect box;
    if (route) {
        for (const QPointF& point : route->points) {
            box |= QRect(point.toPoint(), QSize(1, 1))
                       .adjusted(-kLabelReachX, -kLabelReachY, kLabelReachX, kLabelReachY);
        }
    }
    return box;
}

void DrawLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width,
              const QColor& paper) {
    painter.setPen(QPen(paper, width + 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

// Airports a circle, VORs a hexagon, NDBs a dotted ring, intersections a
// triangle and user points a square, as on the charts.
void DrawSymbol(QPainter& painter, QPointF at, plan::WaypointType type) {
    const double r = kSymbolRadius;
    QPolygonF shape;
    switch (type) {
        case plan::WaypointType::Airport:
            painter.drawEllipse(at, r, r);
            return;
        case plan::WaypointType::Ndb:
            painter.setPen(QPen(kRouteColour, 2, Qt::DotLine));
            painter.drawEllipse(at, r, r);
            return;
        case plan::WaypointType::Vor:
            shape << QPointF(-r, 0) << QPointF(-r / 2, -r) << QPointF(r / 2, -r) << QPointF(r, 0)
                  << QPointF(r / 2, r) << QPointF(-r / 2, r);
            break;
        case plan::WaypointType::Intersection:
            shape << QPointF(0, -r) << QPointF(r, r * 0.7) << QPointF(-r, r * 0.7);
            break;
        case plan::WaypointType::User:
            shape << QPointF(-r * 0.8, -r * 0.8) << QPointF(r * 0.8, -r * 0.8)
                  << QPointF(r * 0.8, r * 0.8) << QPointF(-r * 0.8, r * 0.8);
            break;
    }
    painter.drawPolygon(shape.translated(at));
}

class RoutePainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        const TwipSize canvas = CanvasSize(scene.State);
        const Key key{scene.Plan != nullptr ? scene.Plan->Revision() : 0, canvas.Width,
                      canvas.Height, LayerOn(scene.State.LayerFlags, Layer::Route),
                      scene.State.Language};
        if (key == key_) {
            return {};
        }
        key_ = key;
        const QRect now = Bounds(RouteOf(scene));
        const QRegion changed = QRegion(shown_) + now;
        shown_ = now;
        return changed;
    }

    void Paint(const PaintContext& context) override {
        const std::optional<Route> route = RouteOf(context.Scene);
        if (!route || !Bounds(route).intersects(context.Area)) {
            return;
        }
        QPainter& painter = context.Painter;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        PaintLegs(context, *route);
        PaintWaypoints(context, *route);
        painter.restore();
    }

  private:
    using Key = std::tuple<std::uint64_t, double, double, bool, Language>;

    static void PaintLegs(const PaintContext& context, const Route& route) {
        QPainter& painter = context.Painter;
        const PlanRoom& room = *context.Scene.Plan;
        const std::optional<std::size_t> active =
            room.Flying() ? plan::ActiveLeg(room.Progress()) : std::nullopt;
        const Language language = context.Scene.State.Language;
        for (const plan::Leg& leg : plan::PlanLegs(route.plan)) {
            const QPointF from = route.points[leg.From];
            const QPointF to = route.points[leg.From + 1];
            if (!Reaches(context.Area, from, to)) {
                continue;
            }
            const bool flown = active == leg.From;
            DrawLine(painter, from, to, flown ? kActiveColour : kRouteColour,
                     flown ? kActiveWidth : kRouteWidth, context.Paper);
            LegText(painter, from, to, ToQString(plan::LegLabel(leg, language)), context.Paper);
        }
        const plan::PlanProgress& progress = room.Progress();
        if (room.Flying() && progress.Direct && !progress.Arrived &&
            progress.Next < route.points.size()) {
            DrawLine(painter, CanvasPixels(CanvasSize(context.Scene.State), progress.LegStart),
                     route.points[progress.Next], kActiveColour, kActiveWidth, context.Paper);
        }
    }

    // Beside the leg's middle, clear of the line, where the leg has room
    // for it between the waypoints' symbols and names.
    static void LegText(QPainter& painter, QPointF from, QPointF to, const QString& text,
                        const QColor& paper) {
        const QFontMetrics metrics = painter.fontMetrics();
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        if (length < size.width() + kLegTextRoom) {
            return;
        }
        // The side of the leg above it (right of it where it runs north
        // and south), as far off as the text's box needs to clear it.
        QPointF side(along.y() / length, -along.x() / length);
        if (side.y() > 0 || (side.y() == 0 && side.x() < 0)) {
            side = -side;
        }
        const double off =
            (std::abs(side.x()) * size.width() + std::abs(side.y()) * size.height()) / 2 + 3;
        const QPointF centre = (from + to) / 2 + side * off;
        DrawHaloText(painter, centre - QPointF(size.width(), size.height()) / 2, text, kRouteColour,
                     paper);
    }

    static void PaintWaypoints(const PaintContext& context, const Route& route) {
        QPainter& painter = context.Painter;
        const QFontMetrics metrics = painter.fontMetrics();
        for (std::size_t i = 0; i < route.points.size(); ++i) {
            if (!Reaches(context.Area, route.points[i], route.points[i])) {
                continue;
            }
            const plan::Waypoint& waypoint = route.plan.Waypoints[i];
            painter.setPen(QPen(kRouteColour, 2));
            painter.setBrush(context.Paper);
            DrawSymbol(painter, route.points[i], waypoint.Type);
            const QPointF topLeft =
                route.points[i] + QPointF(kSymbolRadius + 3, -kSymbolRadius - metrics.height());
            DrawHaloText(painter, topLeft, ToQString(waypoint.Id), kRouteColour, context.Paper);
        }
    }

    std::optional<Key> key_;
    QRect shown_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeRoutePainter() {
    return std::make_unique<RoutePainter>();
}

}  // namespace quorvel::viewer::app
