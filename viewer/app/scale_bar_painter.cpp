// A scale bar in the view's lower left corner, in kilometres and in nautical
// miles: each bar a round length (1, 2 or 5 times a power of ten) of at most
// kLongest pixels. The frame is linear in degrees, so an east-west distance
// takes more of the map the further north it lies: the bars hold at the
// latitude of the view's middle, on every zoom step.

#include <QFontMetrics>
#include <cmath>
#include <memory>

#include "qtshared/twips.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/layer_table.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

constexpr double kLongest = 110;  // pixels
constexpr int kInset = 8;         // from the view's edges
constexpr int kPad = 4;           // inside the box
constexpr int kRowHeight = 16;
const QColor kInk(30, 30, 30);

struct Bar {
    double length = 0;  // in its unit
    double pixels = 0;
    const char* unit = "";
};

// The longest round length (1, 2 or 5 times a power of ten) whose bar fits.
Bar RoundBar(double pixelsPerUnit, const char* unit) {
    const double most = kLongest / pixelsPerUnit;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    double length = power;
    for (const double step : {5.0, 2.0}) {
        if (step * power <= most) {
            length = step * power;
            break;
        }
    }
    return Bar{length, length * pixelsPerUnit, unit};
}

QString Caption(const Bar& bar) {
    return QString::number(bar.length) + " " + bar.unit;
}

struct ScaleBars {
    Bar kilometres;
    Bar miles;
    QRect box;  // canvas pixels
};

std::optional<ScaleBars> BarsOf(const MapScene& scene) {
    if (!LayerOn(scene.State.LayerFlags, Layer::ScaleBar) || scene.View.isEmpty()) {
        return std::nullopt;
    }
    const TwipSize canvas = CanvasSize(scene.State);
    const double middle = CanvasToGeo(canvas, {Twips(scene.View.center().y()), 0}).Latitude;
    const double milePixels = ScaleAt(canvas, middle).AcrossPerNauticalMile / kTwipsPerPixel;
    ScaleBars bars{
        RoundBar(milePixels / kKilometresPerNauticalMile, "km"), RoundBar(milePixels, "NM"), {}};
    const QFontMetrics metrics(scene.Font);
    const int text = std::max(metrics.horizontalAdvance(Caption(bars.kilometres)),
                              metrics.horizontalAdvance(Caption(bars.miles)));
    const int width = kPad + static_cast<int>(std::ceil(kLongest)) + kPad + text + kPad;
    const int height = kPad + 2 * kRowHeight + kPad;
    bars.box =
        QRect(scene.View.left() + kInset, scene.View.bottom() - kInset - height, width, height);
    return bars;
}

// The bar spans exactly its length, its end ticks within it.
void DrawBar(QPainter& painter, const Bar& bar, QPoint start) {
    const int length = static_cast<int>(std::lround(bar.pixels));
    painter.fillRect(start.x(), start.y() - 1, length, 2, kInk);
    painter.fillRect(start.x(), start.y() - 4, 2, 8, kInk);
    painter.fillRect(start.x() + length - 2, start.y() - 4, 2, 8, kInk);
    painter.setPen(kInk);
    painter.drawText(start + QPoint(length + kPad, 4), Caption(bar));
}

class ScaleBarPainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        const std::optional<ScaleBars> bars = BarsOf(scene);
        return shown_.MoveTo(bars ? bars->box : QRect());
    }

    void Paint(const PaintContext& context) override {
        QPainter& painter = context.Painter;
        const std::optional<ScaleBars> bars = BarsOf(context.Scene);
        if (!bars || !bars->box.intersects(context.Area)) {
            return;
        }
        painter.save();
        QColor paper = context.Paper;
        paper.setAlpha(210);
        painter.fillRect(bars->box, paper);
        const QPoint first = bars->box.topLeft() + QPoint(kPad, kPad + kRowHeight / 2);
        DrawBar(painter, bars->kilometres, first);
        DrawBar(painter, bars->miles, first + QPoint(0, kRowHeight));
        painter.restore();
    }

  private:
    ShownBox shown_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeScaleBarPainter() {
    return std::make_unique<ScaleBarPainter>();
}

}  // namespace quorvel::viewer::app
