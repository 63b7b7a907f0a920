// The marker pool's pictures in its drawing order, later markers on top:
// the grid, the database layers in the order of the last redraw and the
// water overlay over them; but the cities' markers over every obstacle and
// airfield whatever the order, so that no symbol hides a city.

#include <memory>
#include <vector>

#include "qtshared/twips.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

class MarkerPainter final : public MapPainter {
  public:
    bool Kept() const override { return true; }

    void Paint(const PaintContext& context) override {
        const MarkerPoolModel& pool = context.Scene.State.MarkerPool;
        // The cities wait for the symbols drawn after them, and go before
        // what lies over every layer (the water overlay).
        std::vector<int> cities;
        const auto drawCities = [&] {
            for (const int city : cities) {
                Draw(context, pool.At(city));
            }
            cities.clear();
        };
        for (const int n : context.Markers) {
            const Marker& marker = pool.At(n);
            if (marker.Source.Kind == MarkerKind::City) {
                cities.push_back(n);
                continue;
            }
            if (marker.Source.Kind == MarkerKind::None) {
                drawCities();
            }
            Draw(context, marker);
        }
        drawCities();
    }

  private:
    static void Draw(const PaintContext& context, const Marker& marker) {
        if (!marker.Visible || marker.Picture == 0) {
            return;
        }
        const DecodedPicture& picture = context.Pictures.Marker(marker.Picture);
        const QPoint at(Px(marker.Left), Px(marker.Top));
        if (QRect(at, picture.Size()).intersects(context.Area)) {
            picture.Draw(context.Painter, at, context.Area);
        }
    }
};

}  // namespace

std::unique_ptr<MapPainter> MakeMarkerPainter() {
    return std::make_unique<MarkerPainter>();
}

}  // namespace quorvel::viewer::app
