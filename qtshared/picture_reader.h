#pragma once
// Reading a picture file with the reader its first bytes name. Left to itself,
// Qt asks every image plugin whether it can read a file whose suffix none of
// them claims (".png" is read by Qt itself, so none does): it loads all of
// them, with their libraries, milliseconds of a window's start. A file of any
// other kind still goes to Qt's own detection.

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace quorvel::qtshared {

// The picture in file (a path or a ":/" resource); a null image when the file
// is missing or can't be read.
QImage ReadPicture(const QString& file);

// The size of the picture in file, read from its header; nothing when the
// file is missing or can't be read.
std::optional<QSize> PictureSize(const QString& file);

}  // namespace quorvel::qtshared
