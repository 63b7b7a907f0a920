// Flieger, the aircraft: its symbol (aircraft_symbol.h) turned the way its
// true heading runs on the map, with its centre on its position, greyed while
// stale, at its designed place until the first reading. The mouse passes through it to the
// map: the pointer read-out and the tooltips go on over it.

#include <QImage>
#include <cmath>
#include <memory>

#include "qtshared/twips.h"
#include "viewer/app/aircraft_symbol.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer::app {
namespace {

// What the symbol shows: its turn in whole degrees, so that the tick's small
// changes of heading draw it anew only when they show.
struct Look {
    long turn = 0;
    bool stale = true;
    bool operator==(const Look&) const = default;
};

class AircraftPainter final : public MapPainter {
  public:
    AircraftPainter() : size_(AircraftSymbol(0, false).size()) {}

    QRegion Changed(const MapScene& scene) override {
        const QRect now = Place(scene);
        const Look look = LookOf(scene);
        if (now == shown_ && look == shownLook_) {
            return {};
        }
        const QRegion changed = QRegion(shown_) + now;
        shown_ = now;
        shownLook_ = look;
        return changed;
    }

    void Paint(const PaintContext& context) override {
        const QRect place = Place(context.Scene);
        if (place.intersects(context.Area)) {
            context.Painter.drawImage(place.topLeft(), Symbol(LookOf(context.Scene)));
        }
    }

  private:
    static Look LookOf(const MapScene& scene) {
        const double turn = IconTurnDegrees(CanvasSize(scene.State), scene.Moving);
        return {std::lround(turn) % 360, scene.Moving.Stale};
    }

    const QImage& Symbol(const Look& look) {
        if (symbol_.isNull() || look != symbolLook_) {
            symbolLook_ = look;
            symbol_ = AircraftSymbol(static_cast<double>(look.turn), look.stale);
        }
        return symbol_;
    }

    QRect Place(const MapScene& scene) const {
        const MapPoint corner = AircraftIconCorner(CanvasSize(scene.State), scene.Moving);
        const QPointF centre((corner.Left + kAircraftIconSize.Width / 2) / kTwipsPerPixel,
                             (corner.Top + kAircraftIconSize.Height / 2) / kTwipsPerPixel);
        return QRect(QPoint(qRound(centre.x() - size_.width() / 2.0),
                            qRound(centre.y() - size_.height() / 2.0)),
                     size_);
    }

    QSize size_;
    Look shownLook_;
    QRect shown_;
    Look symbolLook_;
    QImage symbol_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeAircraftPainter() {
    return std::make_unique<AircraftPainter>();
}

}  // namespace quorvel::viewer::app
