#include "viewer/app/decoded_picture.h"

#include <algorithm>

namespace quorvel::viewer::app {
namespace {

constexpr int kBlock = 64;
// Smaller pictures (the markers) are kept whole: blocks would only add work.
constexpr qsizetype kSparseFromPixels = 256 * 256;

bool ShowsAnything(const QImage& image, const QRect& block) {
    for (int y = block.top(); y <= block.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line + block.left(), line + block.right() + 1,
                        [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
            return true;
        }
    }
    return false;
}

QImage PaintReady(const QImage& image) {
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   : image;
}

}  // namespace

DecodedPicture::DecodedPicture(const QImage& image) : size_(image.size()) {
    if (image.hasAlphaChannel() &&
        static_cast<qsizetype>(image.width()) * image.height() >= kSparseFromPixels) {
        KeepVisibleBlocks(image.convertToFormat(QImage::Format_ARGB32));
    } else {
        whole_ = PaintReady(image);
    }
}

void DecodedPicture::KeepVisibleBlocks(const QImage& image) {
    columns_ = (image.width() + kBlock - 1) / kBlock;
    const int rows = (image.height() + kBlock - 1) / kBlock;
    blocks_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const QRect block = QRect(column * kBlock, row * kBlock, kBlock, kBlock) & image.rect();
            if (ShowsAnything(image, block)) {
                blocks_[static_cast<std::size_t>(row * columns_ + column)] =
                    PaintReady(image.copy(block));
            }
        }
    }
}

qsizetype DecodedPicture::HeldBytes() const {
    qsizetype bytes = whole_.sizeInBytes();
    for (const QImage& block : blocks_) {
        bytes += block.sizeInBytes();
    }
    return bytes;
}

void DecodedPicture::Draw(QPainter& painter, QPoint at, const QRect& area) const {
    if (blocks_.empty()) {
        if (!whole_.isNull()) {
            painter.drawImage(at, whole_);
        }
        return;
    }
    const QRect part = area.translated(-at) & QRect(QPoint(), size_);
    if (part.isEmpty()) {
        return;
    }
    for (int row = part.top() / kBlock; row <= part.bottom() / kBlock; ++row) {
        for (int column = part.left() / kBlock; column <= part.right() / kBlock; ++column) {
            const QImage& block = blocks_[static_cast<std::size_t>(row * columns_ + column)];
            if (!block.isNull()) {
                painter.drawImage(at + QPoint(column * kBlock, row * kBlock), block);
            }
        }
    }
}

}  // namespace quorvel::viewer::app
