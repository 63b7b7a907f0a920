#pragma once
// A picture decoded and ready to paint. A large picture that is mostly
// transparent (the water overlay covers a few percent of the canvas) is held
// as the square blocks that show anything, so it costs memory in proportion
// to what it shows rather than to the canvas's size.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

namespace quorvel::viewer::app {

class DecodedPicture {
  public:
    // A sparse picture is kept in square blocks of this side, and may be
    // built in bands of this many rows. Small, because water is mostly thin
    // lines across the whole map: of the largest overlay, 16-pixel blocks
    // hold 3.7 MiB, 64-pixel ones held 12.6 MiB.
    static constexpr int kBandRows = 16;
    // Pictures with alpha from this many pixels on are kept sparse; smaller
    // ones (the markers) whole, as blocks would only add work.
    static constexpr qsizetype kSparseFromPixels = 256 * 256;

    DecodedPicture() = default;
    explicit DecodedPicture(const QImage& image);

    // A sparse picture of size that shows nothing yet: a reader that decodes
    // row by row fills it with AddBand, so that the whole picture never
    // exists as pixels.
    static DecodedPicture Sparse(QSize size);
    // Keeps what shows of the band of rows from top (a multiple of
    // kBandRows): band holds those rows, kBandRows of them or the rest of
    // the picture, at its full width, in a format with alpha.
    void AddBand(int top, const QImage& band);

    bool IsNull() const { return size_.isEmpty(); }
    QSize Size() const { return size_; }
    // The bytes of pixels held, to check that a sparse picture stays small.
    qsizetype HeldBytes() const;

    // Draws the part of the picture, placed with its corner at `at`, that
    // falls into area (both in the painter's coordinates).
    void Draw(QPainter& painter, QPoint at, const QRect& area) const;

  private:
    void KeepVisibleBlocks(const QImage& image);
    void KeepBlocksOf(const QImage& source, int sourceTop, int top);

    QSize size_;
    QImage whole_;
    int columns_ = 0;
    std::vector<QImage> blocks_;  // row by row; a null block shows nothing
};

}  // namespace quorvel::viewer::app
