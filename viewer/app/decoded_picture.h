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
    DecodedPicture() = default;
    explicit DecodedPicture(const QImage& image);

    bool IsNull() const { return size_.isEmpty(); }
    QSize Size() const { return size_; }
    // The bytes of pixels held, to check that a sparse picture stays small.
    qsizetype HeldBytes() const;

    // Draws the part of the picture, placed with its corner at `at`, that
    // falls into area (both in the painter's coordinates).
    void Draw(QPainter& painter, QPoint at, const QRect& area) const;

  private:
    void KeepVisibleBlocks(const QImage& image);

    QSize size_;
    QImage whole_;
    int columns_ = 0;
    std::vector<QImage> blocks_;  // row by row; a null block shows nothing
};

}  // namespace quorvel::viewer::app
