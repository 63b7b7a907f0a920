// The map picture, plain or terrain, on the canvas's background colour where
// it has no picture (a map that can't be loaded).

#include <memory>

#include "viewer/app/map_painter.h"

namespace quorvel::viewer::app {
namespace {

class MapPicturePainter final : public MapPainter {
  public:
    bool Kept() const override { return true; }

    void Paint(const PaintContext& context) override {
        context.Painter.fillRect(context.Area, context.Paper);
        context.Pictures.Map().Draw(context.Painter, QPoint(), context.Area);
    }
};

}  // namespace

std::unique_ptr<MapPainter> MakeMapPicturePainter() {
    return std::make_unique<MapPicturePainter>();
}

}  // namespace quorvel::viewer::app
