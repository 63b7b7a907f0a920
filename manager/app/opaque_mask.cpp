/*
 * Builds a picture's click outline: one flag per pixel, row by row, so pixel (column, row) sits at
 * row * width + column, set where alpha reaches half.
 */
#include "manager/app/opaque_mask.h"

#include <QImage>

namespace quorvel::manager::app {

OpaqueMask OpaqueMaskOf(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    OpaqueMask mask{argb.width(), argb.height(), {}};
    mask.opaque.reserve(static_cast<std::size_t>(argb.width()) *
                        static_cast<std::size_t>(argb.height()));
    for (int row = 0; row < argb.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(row));
        for (int column = 0; column < argb.width(); ++column) {
            // 128 is the first alpha at least half of 255, so 127 counts as clear and 128 as
            // opaque.
            mask.opaque.push_back(qAlpha(pixels[column]) >= 128 ? 1 : 0);
        }
    }
    return mask;
}

}  // namespace quorvel::manager::app
