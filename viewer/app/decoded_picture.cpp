/*
 * Holds a decoded picture either whole or as a grid of kBandRows-square blocks, keeping only the
 * blocks that have a pixel with nonzero alpha. The constructor chooses between them: alpha
 * pictures of at least kSparseFromPixels pixels go sparse after conversion to ARGB32, and the rest
 * are stored whole. Sparse makes an empty grid, which AddBand or KeepVisibleBlocks fills one row
 * of blocks at a time. Draw paints either the whole image or just the blocks that overlap the
 * requested area.
 */
#include "viewer/app/decoded_picture.h"

#include <algorithm>

namespace quorvel::viewer::app {
namespace {

constexpr int kBlock = DecodedPicture::kBandRows;

// Stops at the first pixel with nonzero alpha; the image must be 32-bit so each scan line reads as
// QRgb.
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

DecodedPicture DecodedPicture::Sparse(QSize size) {
    DecodedPicture picture;
    picture.size_ = size;
    // Ceiling division: a width of 40 gives (40 + 15) / 16 = 3 columns, the last only 8 pixels
    // wide.
    picture.columns_ = (size.width() + kBlock - 1) / kBlock;
    const int rows = (size.height() + kBlock - 1) / kBlock;
    picture.blocks_.resize(static_cast<std::size_t>(picture.columns_) *
                           static_cast<std::size_t>(rows));
    return picture;
}

void DecodedPicture::AddBand(int top, const QImage& band) {
    KeepBlocksOf(band, 0, top);
}

// Assigning Sparse resets whole_ and sizes the grid; source and picture rows coincide here, so
// sourceTop equals top.
void DecodedPicture::KeepVisibleBlocks(const QImage& image) {
    *this = Sparse(image.size());
    for (int top = 0; top < image.height(); top += kBlock) {
        KeepBlocksOf(image, top, top);
    }
}

// The blocks of the picture's rows from top, taken from source's rows from
// sourceTop on.
void DecodedPicture::KeepBlocksOf(const QImage& source, int sourceTop, int top) {
    const int row = top / kBlock;
    // The last block row may be short: a height of 40 with top 32 gives 8 rows.
    const int height = std::min(kBlock, size_.height() - top);
    for (int column = 0; column < columns_; ++column) {
        // Intersecting with source.rect() trims the last column and any rows past a band's end, so
        // copy stays inside the source.
        const QRect block = QRect(column * kBlock, sourceTop, kBlock, height) & source.rect();
        if (!block.isEmpty() && ShowsAnything(source, block)) {
            // Blocks that show nothing stay null, which keeps memory in proportion to what shows.
            blocks_[static_cast<std::size_t>(row * columns_ + column)] =
                PaintReady(source.copy(block));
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
    // An empty grid means the picture is held whole, or not at all; the area is then ignored.
    if (blocks_.empty()) {
        if (!whole_.isNull()) {
            painter.drawImage(at, whole_);
        }
        return;
    }
    // The area in the picture's own coordinates: at (100, 0) and area (100, 0, 32, 32) give part
    // (0, 0, 32, 32), so rows 0 to 1 and columns 0 to 1.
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
