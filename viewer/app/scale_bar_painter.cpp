// The scale bars in the view's lower left corner, in kilometres and in
// nautical miles, east-west along the bottom ("O–W" / "E–W") and
// north-south upright beside them ("N–S"): the frame is linear in degrees,
// so a pixel spans more ground north-south than east-west, and less
// east-west the further north it lies. The bars hold at the latitude of the
// view's middle, on every zoom step (scale_bars.h).

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <memory>

#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/geometry/scale_bars.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

constexpr double kLongest = 110;  // pixels, east-west
constexpr double kTallest = 60;   // pixels, north-south
// A small view gets shorter bars, so that the box leaves most of it to the
// map: at most this share of its width and height, but never below the
// least lengths.
constexpr double kShareAcross = 1.0 / 3;
constexpr double kShareDown = 1.0 / 4;
constexpr double kLeastAcross = 40;
constexpr double kLeastDown = 24;
constexpr int kInset = 8;  // from the view's edges
constexpr int kPad = 4;    // inside the box
constexpr int kRowHeight = 16;
constexpr int kGap = 10;  // between the two directions
const QColor kInk(30, 30, 30);

QString Caption(const ScaleBar& bar) {
    return QString::number(bar.Length) + " " + ToQString(UnitText(bar.Unit));
}

QString Heading(ScaleDirection direction, Language language) {
    return ToQString(DirectionText(direction, language));
}

int Pixels(const ScaleBar& bar) {
    return static_cast<int>(std::lround(bar.Twips / kTwipsPerPixel));
}

struct Bars {
    ScaleBars bars;
    Language language;
    QRect box;       // canvas pixels
    QPoint across;   // the start of the east-west kilometres' bar
    QPoint down;     // the foot of the north-south kilometres' bar
    int column = 0;  // from one upright bar to the next
};

std::optional<Bars> BarsOf(const MapScene& scene) {
    if (!LayerOn(scene.State.LayerFlags, Layer::ScaleBar) || scene.View.isEmpty()) {
        return std::nullopt;
    }
    const TwipSize canvas = CanvasSize(scene.State);
    const double middle = CanvasToGeo(canvas, {Twips(scene.View.center().y()), 0}).Latitude;
    const double longest = std::clamp(scene.View.width() * kShareAcross, kLeastAcross, kLongest);
    const double tallest = std::clamp(scene.View.height() * kShareDown, kLeastDown, kTallest);
    Bars shown{ScaleBarsAt(canvas, middle, longest * kTwipsPerPixel, tallest * kTwipsPerPixel),
               scene.State.Language,
               {},
               {},
               {},
               0};
    const QFontMetrics metrics(scene.Font);
    const auto widest = [&metrics](const ScaleBar& a, const ScaleBar& b) {
        return std::max(metrics.horizontalAdvance(Caption(a)),
                        metrics.horizontalAdvance(Caption(b)));
    };
    const int acrossText = widest(shown.bars.AcrossKilometres, shown.bars.AcrossMiles);
    shown.column = 2 + kPad + widest(shown.bars.DownKilometres, shown.bars.DownMiles) + kPad;
    const int acrossWidth = static_cast<int>(std::ceil(longest)) + kPad + acrossText;
    const int width = kPad + acrossWidth + kGap + 2 * shown.column;
    // The east-west rows and their heading beside the upright bars and theirs.
    const int content = std::max(kRowHeight + static_cast<int>(std::ceil(tallest)), 3 * kRowHeight);
    const int height = kPad + content + kPad;
    shown.box =
        QRect(scene.View.left() + kInset, scene.View.bottom() - kInset - height, width, height);
    shown.across = shown.box.bottomLeft() + QPoint(kPad, -kPad - kRowHeight * 3 / 2);
    shown.down = shown.box.bottomLeft() + QPoint(kPad + acrossWidth + kGap, -kPad);
    return shown;
}

// The bar spans exactly its length, its end ticks within it.
void DrawAcross(QPainter& painter, const ScaleBar& bar, QPoint start) {
    const int length = Pixels(bar);
    painter.fillRect(start.x(), start.y() - 1, length, 2, kInk);
    painter.fillRect(start.x(), start.y() - 4, 2, 8, kInk);
    painter.fillRect(start.x() + length - 2, start.y() - 4, 2, 8, kInk);
    painter.drawText(start + QPoint(length + kPad, 4), Caption(bar));
}

// Upright from foot, its caption beside its middle.
void DrawDown(QPainter& painter, const ScaleBar& bar, QPoint foot) {
    const int length = Pixels(bar);
    painter.fillRect(foot.x(), foot.y() - length, 2, length, kInk);
    painter.fillRect(foot.x() - 3, foot.y() - length, 8, 2, kInk);
    painter.fillRect(foot.x() - 3, foot.y() - 2, 8, 2, kInk);
    painter.drawText(foot + QPoint(2 + kPad, 4 - length / 2), Caption(bar));
}

void DrawBars(QPainter& painter, const Bars& shown) {
    painter.setPen(kInk);
    const QPoint headingLine(0, -kRowHeight + 4);
    painter.drawText(shown.across + QPoint(0, -kRowHeight / 2) + headingLine,
                     Heading(ScaleDirection::EastWest, shown.language));
    DrawAcross(painter, shown.bars.AcrossKilometres, shown.across);
    DrawAcross(painter, shown.bars.AcrossMiles, shown.across + QPoint(0, kRowHeight));
    painter.drawText(QPoint(shown.down.x(), shown.box.top() + kPad + kRowHeight - 4),
                     Heading(ScaleDirection::NorthSouth, shown.language));
    DrawDown(painter, shown.bars.DownKilometres, shown.down);
    DrawDown(painter, shown.bars.DownMiles, shown.down + QPoint(shown.column, 0));
}

class ScaleBarPainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        const std::optional<Bars> shown = BarsOf(scene);
        QRegion changed = box_.MoveTo(shown ? shown->box : QRect());
        // A new language changes the headings in place.
        if (shown && shown->language != language_) {
            changed += shown->box;
            language_ = shown->language;
        }
        return changed;
    }

    void Paint(const PaintContext& context) override {
        QPainter& painter = context.Painter;
        const std::optional<Bars> shown = BarsOf(context.Scene);
        if (!shown || !shown->box.intersects(context.Area)) {
            return;
        }
        painter.save();
        QColor paper = context.Paper;
        paper.setAlpha(210);
        painter.fillRect(shown->box, paper);
        DrawBars(painter, *shown);
        painter.restore();
    }

  private:
    ShownBox box_;
    Language language_ = Language::English;
};

}  // namespace

std::unique_ptr<MapPainter> MakeScaleBarPainter() {
    return std::make_unique<ScaleBarPainter>();
}

}  // namespace quorvel::viewer::app
