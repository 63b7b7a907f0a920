// The flight chosen in the logbook (MovingMapState::Flight): its track as a
// line in a colour of its own, so that it is not taken for the live trail,
// and its two ends as rings, takeoff green and landing red, each with a rim
// of the map's paper so that they show over any layer.

#include <QPolygonF>
#include <memory>
#include <string>

#include "qtshared/twips.h"
#include "viewer/app/canvas_pixels.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

const QColor kLineColour(30, 90, 200);
const QColor kTakeoffColour(20, 150, 40);
const QColor kLandingColour(210, 30, 30);
constexpr int kLinePen = 2;
constexpr int kEndRadius = 6;
constexpr int kEndPen = 3;
// Around a point of the line or an end: the widest pen, its rim and its round ends.
constexpr int kMargin = kEndRadius + kEndPen + 2;

QRect Around(QPointF at) {
    return QRectF(at, QSizeF(0.001, 0.001))
        .toAlignedRect()
        .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

QRect Bounds(const ShownFlight& flight, TwipSize canvas) {
    QRect box =
        Around(CanvasPixels(canvas, flight.From)).united(Around(CanvasPixels(canvas, flight.To)));
    for (const auto& segment : TrailSegments(flight.Track, canvas)) {
        for (const MapPoint& point : segment) {
            box = box.united(Around(CanvasPixels(point)));
        }
    }
    return box;
}

void PaintEnd(QPainter& painter, QPointF at, const QColor& colour, const QColor& paper) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(paper, kEndPen + 2));
    painter.drawEllipse(at, kEndRadius, kEndRadius);
    painter.setPen(QPen(colour, kEndPen));
    painter.drawEllipse(at, kEndRadius, kEndRadius);
}

class LogbookFlightPainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        const std::optional<ShownFlight>& flight = scene.Moving.Flight;
        const TwipSize canvas = CanvasSize(scene.State);
        const std::string id = flight ? flight->Id : std::string();
        if (id == id_ && canvas.Width == canvas_.Width && canvas.Height == canvas_.Height) {
            return {};
        }
        QRegion changed(bounds_);
        bounds_ = flight ? Bounds(*flight, canvas) : QRect();
        changed += bounds_;
        id_ = id;
        canvas_ = canvas;
        return changed;
    }

    void Paint(const PaintContext& context) override {
        const std::optional<ShownFlight>& flight = context.Scene.Moving.Flight;
        if (!flight) {
            return;
        }
        const TwipSize canvas = CanvasSize(context.Scene.State);
        QPainter& painter = context.Painter;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kLineColour, kLinePen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& segment : TrailSegments(flight->Track, canvas)) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(segment.size()));
            for (const MapPoint& point : segment) {
                line << CanvasPixels(point);
            }
            painter.drawPolyline(line);
        }
        PaintEnd(painter, CanvasPixels(canvas, flight->From), kTakeoffColour, context.Paper);
        PaintEnd(painter, CanvasPixels(canvas, flight->To), kLandingColour, context.Paper);
        painter.restore();
    }

  private:
    std::string id_;  // of the flight as last painted; "" for none
    TwipSize canvas_;
    QRect bounds_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeLogbookFlightPainter() {
    return std::make_unique<LogbookFlightPainter>();
}

}  // namespace quorvel::viewer::app
