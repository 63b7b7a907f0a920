// The cities' names, each on one line in the box its placement gave it
// (city_labels.h), with a rim of the map's paper colour, so that it stays
// readable over markers, rivers and borders.

#include <QStaticText>
#include <memory>

#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// The text is laid out once and drawn five times: laying it out is most of
// what a label costs. Inside the box, one pixel of rim on every side.
void DrawLabel(QPainter& painter, const QRect& box, const QString& caption, const QColor& ink,
               const QColor& rim) {
    QStaticText text(caption);
    text.setTextFormat(Qt::PlainText);
    text.prepare(painter.transform(), painter.font());
    const QPoint at = box.topLeft() + QPoint(kLabelRim, kLabelRim);
    painter.setPen(rim);
    for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        painter.drawStaticText(at + offset, text);
    }
    painter.setPen(ink);
    painter.drawStaticText(at, text);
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
