// The marker pool's pictures in its drawing order, later markers on top:
// the grid, the database layers in the order of the last redraw and the
// water overlay over them.

#include <memory>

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
        for (const int n : context.Markers) {
            const Marker& marker = pool.At(n);
            if (!marker.Visible || marker.Picture == 0) {
                continue;
            }
            const DecodedPicture& picture = context.Pictures.Marker(marker.Picture);
            const QPoint at(Px(marker.Left), Px(marker.Top));
            if (QRect(at, picture.Size()).intersects(context.Area)) {
                picture.Draw(context.Painter, at, context.Area);
            }
        }
    }
};

}  // namespace

std::unique_ptr<MapPainter> MakeMarkerPainter() {
    return std::make_unique<MarkerPainter>();
}

}  // namespace quorvel::viewer::app
