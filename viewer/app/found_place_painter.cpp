// The place the search chose (ViewerState::FoundPlace): a ring around it in a
// colour no layer uses, drawn with a rim of the map's paper so that it shows
// over obstacles, names and water alike.

#include <memory>

#include "qtshared/twips.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

const QColor kFoundColour(230, 0, 140);
constexpr int kRadius = 14;  // pixels: around a marker of 11 with room to spare
constexpr int kPen = 3;

std::optional<QPoint> CentreOf(const MapScene& scene) {
    const std::optional<GeoPoint>& found = scene.State.FoundPlace;
    if (!found) {
        return std::nullopt;
    }
    const MapPoint at = GeoToCanvas(CanvasSize(scene.State), *found);
    return QPoint(Px(at.Left), Px(at.Top));
}

QRect Bounds(const std::optional<QPoint>& centre) {
    if (!centre) {
        return {};
    }
    const int reach = kRadius + kPen + 2;
    return QRect(*centre - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

class FoundPlacePainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        return shown_.MoveTo(Bounds(CentreOf(scene)));
    }

    void Paint(const PaintContext& context) override {
        const std::optional<QPoint> centre = CentreOf(context.Scene);
        if (!centre || !Bounds(centre).intersects(context.Area)) {
            return;
        }
        QPainter& painter = context.Painter;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(context.Paper, kPen + 2));
        painter.drawEllipse(*centre, kRadius, kRadius);
        painter.setPen(QPen(kFoundColour, kPen));
        painter.drawEllipse(*centre, kRadius, kRadius);
        painter.restore();
    }

  private:
    ShownBox shown_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeFoundPlacePainter() {
    return std::make_unique<FoundPlacePainter>();
}

}  // namespace quorvel::viewer::app
