#pragma once
// The aircraft's icon as the user sees it on the map canvas: its built-in
// picture painted with its corner at a place, over whatever lies there.

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "viewer/app/window_controls.h"

namespace quorvel::viewer::app::testing {

// The canvas as painted, in one pixel format.
inline QImage Painted(QWidget& canvas) {
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the icon's opaque pixels that show the icon's own colour with
// its corner at corner (canvas pixels): 1 where it is painted over all else,
// 0 where it isn't painted there.
inline double IconShownAt(const QImage& canvas, QPoint corner) {
    const QImage icon = BuiltInPicture("Flieger").toImage();
    int opaque = 0;
    int shown = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) != 255) {
                continue;
            }
            ++opaque;
            const QPoint at = corner + QPoint(x, y);
            shown +=
                canvas.rect().contains(at) && canvas.pixel(at) == (pixel | 0xff000000u) ? 1 : 0;
        }
    }
    return opaque == 0 ? 0 : static_cast<double>(shown) / opaque;
}

}  // namespace quorvel::viewer::app::testing
