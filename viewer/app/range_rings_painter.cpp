// Range rings around the aircraft: 5, 10 and 20 nautical miles, each
// labelled where its label can be read, over the markers and their names and
// under the aircraft. On the map's frame, linear in degrees, a circle is an
// ellipse that widens east-west with the latitude; they are drawn at the
// scale of the aircraft's latitude.

#include <QFontMetrics>
#include <algorithm>
#include <memory>
#include <vector>

#include "qtshared/twips.h"
#include "viewer/app/halo_text.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/labels/ring_labels.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

constexpr int kRingMiles[] = {5, 10, 20};
const QColor kRingColour(20, 60, 170);
// The widest label's room beyond the outer ring, and the pen's.
constexpr int kMargin = 40;

struct Rings {
    QPointF centre;
    MapScale scale;  // twips per nautical mile
};

std::optional<Rings> RingsOf(const MapScene& scene) {
    const std::optional<GeoPoint>& aircraft = scene.Moving.Aircraft;
    if (!LayerOn(scene.State.LayerFlags, Layer::RangeRings) || !aircraft ||
        !IsPosition(*aircraft)) {
        return std::nullopt;
    }
    const TwipSize canvas = CanvasSize(scene.State);
    const MapPoint centre = GeoToCanvas(canvas, *aircraft);
    return Rings{QPointF(centre.Left / kTwipsPerPixel, centre.Top / kTwipsPerPixel),
                 ScaleAt(canvas, aircraft->Latitude)};
}

QSizeF Radii(const Rings& rings, int miles) {
    return QSizeF(miles * rings.scale.AcrossPerNauticalMile / kTwipsPerPixel,
                  miles * rings.scale.DownPerNauticalMile / kTwipsPerPixel);
}

QRect Bounds(const std::optional<Rings>& rings) {
    if (!rings) {
        return {};
    }
    const QSizeF outer = Radii(*rings, kRingMiles[std::size(kRingMiles) - 1]);
    return QRectF(rings->centre.x() - outer.width(), rings->centre.y() - outer.height(),
                  2 * outer.width(), 2 * outer.height())
        .toAlignedRect()
        .adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

struct RingLabel {
    QString text;
    QPointF baseline;
};

// By each ring's north point, on alternate sides: on the smallest map the
// rings lie closer together than a line of text, and a label that would
// touch another is left out, the outer rings' first kept.
std::vector<RingLabel> Labels(const Rings& rings, const QFontMetrics& metrics) {
    std::vector<RingLabel> labels;
    std::vector<TwipRect> boxes;
    bool right = true;
    for (const int miles : kRingMiles) {
        const QSizeF radii = Radii(rings, miles);
        const QString text = QString::number(miles) + " NM";
        const double width = metrics.horizontalAdvance(text);
        const QPointF at(rings.centre.x() + (right ? 3 : -3 - width),
                         rings.centre.y() - radii.height() - 2);
        labels.push_back({text, at});
        boxes.push_back({Twips(at.x()), Twips(at.y() - metrics.ascent()), Twips(width),
                         Twips(metrics.height())});
        right = !right;
    }
    std::reverse(labels.begin(), labels.end());
    std::reverse(boxes.begin(), boxes.end());
    const std::vector<bool> written = RingLabelsWritten(boxes);
    std::vector<RingLabel> shown;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (written[i]) {
            shown.push_back(labels[i]);
        }
    }
    return shown;
}

class RangeRingsPainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        return shown_.MoveTo(Bounds(RingsOf(scene)));
    }

    void Paint(const PaintContext& context) override {
        const std::optional<Rings> rings = RingsOf(context.Scene);
        if (!rings || !Bounds(rings).intersects(context.Area)) {
            return;
        }
        QPainter& painter = context.Painter;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        for (const int miles : kRingMiles) {
            const QSizeF radii = Radii(*rings, miles);
            painter.setPen(QPen(kRingColour, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(rings->centre, radii.width(), radii.height());
        }
        for (const RingLabel& label : Labels(*rings, painter.fontMetrics())) {
            const QPointF topLeft = label.baseline - QPointF(0, painter.fontMetrics().ascent());
            DrawHaloText(painter, topLeft, label.text, kRingColour, context.Paper);
        }
        painter.restore();
    }

  private:
    ShownBox shown_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeRangeRingsPainter() {
    return std::make_unique<RangeRingsPainter>();
}

}  // namespace quorvel::viewer::app
