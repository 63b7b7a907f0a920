#include "viewer/app/aircraft_symbol.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace quorvel::viewer::app {
namespace {

// A little larger than the designed icon (315 twips): the pilot's own
// position is what is looked for first on the map.
constexpr double kJetPixels = 24;
constexpr double kOutlineWidth = 1.2;
constexpr double kHaloWidth = 3;  // beyond the outline

// Points of the jet's right half, nose up, on a unit square centred on the
// position; the left half mirrors them.
constexpr QPointF kRightHalf[] = {
    {0, -0.5},    {0.07, -0.38}, {0.09, -0.12}, {0.5, 0.12},  {0.5, 0.22},
    {0.09, 0.10}, {0.07, 0.30},  {0.25, 0.40},  {0.25, 0.48}, {0, 0.45},
};

QPainterPath Jet(double side) {
    QPainterPath path;
    path.moveTo(kRightHalf[0] * side);
    for (auto point = std::begin(kRightHalf) + 1; point != std::end(kRightHalf); ++point) {
        path.lineTo(*point * side);
    }
    for (auto point = std::rbegin(kRightHalf) + 1; point != std::rend(kRightHalf) - 1; ++point) {
        path.lineTo(QPointF(-point->x(), point->y()) * side);
    }
    path.closeSubpath();
    return path;
}

// The farthest point of the unit jet from its centre.
double Reach() {
    double reach = 0;
    for (const QPointF& point : kRightHalf) {
        reach = std::max(reach, std::hypot(point.x(), point.y()));
    }
    return reach;
}

}  // namespace

QImage AircraftSymbol(double trueHeadingDegrees, bool stale) {
    const double reach = kJetPixels * Reach() + kOutlineWidth / 2 + kHaloWidth;
    const int side = 2 * static_cast<int>(std::ceil(reach)) + 1;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(trueHeadingDegrees);
    const QPainterPath jet = Jet(kJetPixels);
    const auto stroke = [&](QColor colour, double width) {
        painter.strokePath(jet, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    stroke(QColor(255, 255, 255, stale ? 150 : 215), kOutlineWidth + 2 * kHaloWidth);
    painter.fillPath(jet, stale ? kAircraftStaleFill : kAircraftFill);
    stroke(stale ? QColor(110, 110, 110) : QColor(25, 25, 25), kOutlineWidth);
    return image;
}

}  // namespace quorvel::viewer::app
