#pragma once
// A large GIF read band by band into a sparse picture. Qt's reader decodes
// the water overlay (2673 x 3137 pixels at zoom step 3) whole, to 8 MiB of
// colour indexes, which become 32 MiB of 32-bit pixels before the blocks
// that show anything can be cut from them. Read row by row here, the picture
// never exists whole: the peak is the blocks kept and one band.

#include <QString>
#include <QtGlobal>
#include <optional>

#include "viewer/app/decoded_picture.h"

namespace quorvel::viewer::app {

// The picture in file when it is a GIF of at least minPixels pixels whose
// first image covers the whole picture, isn't interlaced and has a
// transparent colour; nothing otherwise, or when the file can't be read
// through, so that the caller reads it as any other picture. The pixels are
// those Qt's reader gives: the transparent colour clear, every other opaque.
std::optional<DecodedPicture> ReadLargeGifInBands(const QString& file, qsizetype minPixels);

}  // namespace quorvel::viewer::app
