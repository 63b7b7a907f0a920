#pragma once
// Pictures are read from their files at every use; nothing is cached, so a
// file changed while the program runs shows at its next use.

#include <QRect>
#include <QString>
#include <string_view>

class QLabel;

namespace quorvel::manager::app {

// Shows the picture of file (or of a built-in ":/" resource) in control, which
// takes the picture's size. A file that is missing or unreadable leaves the
// control as it was.
bool LoadPicture(QLabel& control, const QString& file);

// Names and places picture and shows its built-in picture in it.
void PlacePicture(QLabel& picture, std::string_view name, const QRect& place,
                  const QString& builtIn);

}  // namespace quorvel::manager::app
