#include "viewer/app/picture_files.h"

#include "qtshared/picture_reader.h"
#include "qtshared/twips.h"
#include "viewer/core/view/picture_paths.h"

namespace quorvel::viewer::app {

QString PictureFiles::Resolve(const std::string& path) const {
    // Marker pictures are looked up in the program's folder rather than the
    // working folder, so the viewer finds them wherever it was started from.
    const bool relative =
        !path.empty() && path.front() != '/' && !(path.size() > 1 && path[1] == ':');
    const std::string full = relative ? programFolder_ + "/" + path : path;
    return QString::fromStdString(FindFileIgnoringCase(full));
}

std::optional<TwipSize> PictureFiles::Load(const std::string& path) {
    const std::optional<QSize> size = qtshared::PictureSize(Resolve(path));
    if (!size) {
        return std::nullopt;
    }
    return TwipSize{Twips(size->width()), Twips(size->height())};
}

QPixmap PictureFiles::Pixmap(const std::string& path) const {
    return QPixmap::fromImage(qtshared::ReadPicture(Resolve(path)));
}

}  // namespace quorvel::viewer::app
