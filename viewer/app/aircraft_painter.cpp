// Flieger, the aircraft's icon: the built-in picture with its centre on the
// aircraft's position, at its designed place until the first reading. The
// mouse passes through it to the map: the pointer read-out and the
// tooltips go on over it.

#include <QImage>
#include <memory>

#include "qtshared/twips.h"
#include "viewer/app/map_painter.h"
#include "viewer/app/window_controls.h"
#include "viewer/core/moving_map.h"
#include "viewer/core/projection.h"

namespace quorvel::viewer::app {
namespace {

class AircraftPainter final : public MapPainter {
  public:
    AircraftPainter() : picture_(BuiltInPicture("Flieger").toImage()) {}

    QRegion Changed(const MapScene& scene) override { return shown_.MoveTo(Place(scene)); }

    void Paint(const PaintContext& context) override {
        const QRect place = Place(context.Scene);
        if (place.intersects(context.Area)) {
            context.Painter.drawImage(place, picture_);
        }
    }

  private:
    static QRect Place(const MapScene& scene) {
        const MapPoint corner = AircraftIconCorner(CanvasSize(scene.State), scene.Moving);
        return PxRect(corner.Left, corner.Top, kAircraftIconSize.Width, kAircraftIconSize.Height);
    }

    QImage picture_;
    ShownBox shown_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeAircraftPainter() {
    return std::make_unique<AircraftPainter>();
}

}  // namespace quorvel::viewer::app
