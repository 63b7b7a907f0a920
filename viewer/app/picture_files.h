#pragma once
// The picture files of the data folder. The core names map pictures by full
// path and marker pictures by "data/..." relative paths; both are found here
// inside the program's folder, file names matched without regard to letter
// case.

#include <QPixmap>
#include <QString>
#include <optional>
#include <string>

#include "viewer/core/view/canvas.h"

namespace quorvel::viewer::app {

class PictureFiles final : public PictureLoader {
  public:
    explicit PictureFiles(std::string programFolder) : programFolder_(std::move(programFolder)) {}

    // The existing file a picture path names (the path itself when none).
    QString Resolve(const std::string& path) const;

    // The size of the picture in twips; nothing when it can't be read.
    std::optional<TwipSize> Load(const std::string& path) override;

    // The picture decoded from its file; a null pixmap when it can't be read.
    QPixmap Pixmap(const std::string& path) const;

  private:
    std::string programFolder_;
};

}  // namespace quorvel::viewer::app
