/*
 * Paints the trail over a canvas as a see-through child widget that takes the canvas's size again
 * on each resize through an event filter on it. TrailChanged repaints the whole layer, and
 * TrailGrew repaints only the box around the newest piece, between the last position and the one
 * before it. paintEvent strokes every segment of the trail, which the layer only references, so
 * the trail must outlive it.
 */
#include "viewer/app/trail_layer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include "qtshared/twips.h"
#include "viewer/core/trail.h"

namespace quorvel::viewer::app {

// The layer starts at the canvas's full size and is told of the canvas's resizes from here on;
// clicks reach the widgets under it.
TrailLayer::TrailLayer(const Trail& trail, QWidget* canvas) : QWidget(canvas), trail_(trail) {
    setObjectName("TrailLayer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
}

void TrailLayer::TrailChanged() {
    update();
}

void TrailLayer::TrailGrew() {
    const std::optional<TrailPoint> latest = trail_.Last();
    if (!latest) {
        return;
    }
    const TwipSize canvas{Twips(width()), Twips(height())};
    const MapPoint last = GeoToCanvas(canvas, latest->Position);
    const std::optional<TrailPoint> previous = trail_.BeforeLast();
    // With a single position the piece is that one point, so the box is just the margin around it.
    const MapPoint before = previous ? GeoToCanvas(canvas, previous->Position) : last;
    const QPoint a(Px(last.Left), Px(last.Top));
    const QPoint b(Px(before.Left), Px(before.Top));
    // The pen's width and its round ends around the piece.
    update(QRect(a, b).normalized().adjusted(-3, -3, 3, 3));
}

// The canvas takes the size of each zoom step's picture; the layer with it.
bool TrailLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // The filter is installed on the canvas, so watched is the canvas here and the cast holds.
        setGeometry(static_cast<QWidget*>(watched)->rect());
    }
    // Returns the base's answer, so the resize still reaches the canvas as usual.
    return QWidget::eventFilter(watched, event);
}

void TrailLayer::paintEvent(QPaintEvent* event) {
    const TwipSize canvas{Twips(width()), Twips(height())};
    QPainter painter(this);
    // After TrailGrew the event's rect is only the small box, so every segment is stroked but only
    // that box changes on screen.
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 30, 160), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& segment : TrailSegments(trail_, canvas)) {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(segment.size()));
        for (const MapPoint& point : segment) {
            line << QPointF(point.Left / kTwipsPerPixel, point.Top / kTwipsPerPixel);
        }
        painter.drawPolyline(line);
    }
}

}  // namespace quorvel::viewer::app
