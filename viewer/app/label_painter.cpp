// The cities' names, each on one line in the box its placement gave it
// (city_labels.h), with a halo of the map's paper colour (halo_text.h), so
// that it stays readable over markers, rivers and borders.

#include <memory>

#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/halo_text.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// Inside the box, kLabelRim pixels of halo on every side.
void DrawLabel(QPainter& painter, const QRect& box, const QString& caption, const QColor& ink,
               const QColor& rim) {
    DrawHaloText(painter, box.topLeft() + QPoint(kLabelRim, kLabelRim), caption, ink, rim);
}

class LabelPainter final : public MapPainter {
  public:
    bool Kept() const override { return true; }

    void Paint(const PaintContext& context) override {
        const MarkerPoolModel& pool = context.Scene.State.MarkerPool;
        for (const int n : context.Markers) {
            const MarkerLabel& label = pool.LabelOf(n);
            if (!label.Visible || label.Caption.empty()) {
                continue;
            }
            const QRect place = PxRect(label.Left, label.Top, label.Width, label.Height);
            if (place.intersects(context.Area)) {
                DrawLabel(context.Painter, place, ToQString(label.Caption), context.Ink,
                          context.Paper);
            }
        }
    }
};

}  // namespace

std::unique_ptr<MapPainter> MakeLabelPainter() {
    return std::make_unique<LabelPainter>();
}

}  // namespace quorvel::viewer::app
