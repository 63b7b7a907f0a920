#pragma once
// The aircraft's icon as the user sees it on the map canvas: its symbol
// turned on the map, live or stale, painted with its centre on a place, over
// whatever lies there.

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <algorithm>

#include "viewer/app/aircraft_symbol.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer::app::testing {

// The canvas as painted, in one pixel format.
inline QImage Painted(QWidget& canvas) {
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The icon's centre (canvas pixels) for the corner (twips) of its designed box.
inline QPointF IconCentre(MapPoint corner) {
    return QPointF((corner.Left + kAircraftIconSize.Width / 2) / 15,
                   (corner.Top + kAircraftIconSize.Height / 2) / 15);
}

// The share of the symbol's opaque pixels, turned by turn degrees, that show
// the symbol's own colour with its centre at centre (canvas pixels, give or
// take the pixel it is rounded to): 1 where it is painted over all else, 0
// where it isn't painted there. A cardinal heading turns the icon by itself.
inline double IconShownAt(const QImage& canvas, QPointF centre, double turn = 0,
                          bool stale = false) {
    const QImage icon = AircraftSymbol(turn, stale).convertToFormat(QImage::Format_ARGB32);
    const QPoint corner((centre - QPointF(icon.width(), icon.height()) / 2).toPoint());
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int opaque = 0;
            int shown = 0;
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    const QRgb pixel = icon.pixel(x, y);
                    if (qAlpha(pixel) != 255) {
                        continue;
                    }
                    ++opaque;
                    const QPoint at = corner + QPoint(x + dx, y + dy);
                    shown += canvas.rect().contains(at) && canvas.pixel(at) == pixel ? 1 : 0;
                }
            }
            best = std::max(best, opaque == 0 ? 0 : static_cast<double>(shown) / opaque);
        }
    }
    return best;
}

}  // namespace quorvel::viewer::app::testing
