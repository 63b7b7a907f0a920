// The aircraft's flown track: a line through its positions, broken where the
// simulator jumped or no position came, drawn right on every zoom step since
// it is kept in degrees; grey, like the aircraft, while no position comes.

#include <QPolygonF>
#include <memory>
#include <optional>

#include "qtshared/twips.h"
#include "viewer/app/canvas_pixels.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

const QColor kTrailColour(200, 30, 160);
const QColor kStaleTrailColour(150, 150, 150);
constexpr int kPenWidth = 2;
// The pen's half width and its round ends around a piece of the line.
constexpr int kPenMargin = 3;

QRect Around(std::initializer_list<QPointF> points) {
    QRectF box;
    for (const QPointF& point : points) {
        box = box.united(QRectF(point, QSizeF(0.001, 0.001)));
    }
    return box.toAlignedRect().adjusted(-kPenMargin, -kPenMargin, kPenMargin, kPenMargin);
}

class TrailPainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        const Trail& trail = scene.Moving.Track;
        const TwipSize canvas = CanvasSize(scene.State);
        const std::optional<TrailPoint> last = trail.Last();
        const bool sameLine = trail.Spacing() == spacing_ && canvas.Width == canvas_.Width &&
                              canvas.Height == canvas_.Height && scene.Moving.Stale == stale_;
        if (sameLine && SamePoint(last, last_)) {
            return {};
        }
        QRegion changed;
        if (sameLine && last && last_) {
            // A position added: the newest piece, and the one it may replace
            // (the latest position is kept only until the next one).
            const std::optional<TrailPoint> before = trail.BeforeLast();
            const QPointF from = before ? CanvasPixels(canvas, before->Position)
                                        : CanvasPixels(canvas, last->Position);
            changed = Around({from, CanvasPixels(canvas_, last_->Position),
                              CanvasPixels(canvas, last->Position)});
            bounds_ = bounds_.united(changed.boundingRect());
        } else {
            changed = bounds_;
            bounds_ = Bounds(trail, canvas);
            changed += bounds_;
        }
        spacing_ = trail.Spacing();
        canvas_ = canvas;
        stale_ = scene.Moving.Stale;
        last_ = last;
        return changed;
    }

    void Paint(const PaintContext& context) override {
        QPainter& painter = context.Painter;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(context.Scene.Moving.Stale ? kStaleTrailColour : kTrailColour,
                            kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& segment :
             TrailSegments(context.Scene.Moving.Track, CanvasSize(context.Scene.State))) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(segment.size()));
            for (const MapPoint& point : segment) {
                line << QPointF(point.Left / kTwipsPerPixel, point.Top / kTwipsPerPixel);
            }
            painter.drawPolyline(line);
        }
        painter.restore();
    }

  private:
    static bool SamePoint(const std::optional<TrailPoint>& a, const std::optional<TrailPoint>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->Position.Latitude == b->Position.Latitude &&
                       a->Position.Longitude == b->Position.Longitude));
    }

    static QRect Bounds(const Trail& trail, TwipSize canvas) {
        QRect box;
        for (const auto& segment : TrailSegments(trail, canvas)) {
            for (const MapPoint& point : segment) {
                const QPointF at(point.Left / kTwipsPerPixel, point.Top / kTwipsPerPixel);
                box = box.united(Around({at}));
            }
        }
        return box;
    }

    std::size_t spacing_ = 1;
    TwipSize canvas_;
    bool stale_ = true;
    std::optional<TrailPoint> last_;
    QRect bounds_;  // of the line as last painted
};

}  // namespace

std::unique_ptr<MapPainter> MakeTrailPainter() {
    return std::make_unique<TrailPainter>();
}

}  // namespace quorvel::viewer::app
