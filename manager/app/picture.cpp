#include "manager/app/picture.h"

#include <QLabel>
#include <QPixmap>

#include "qtshared/picture_reader.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

bool LoadPicture(QLabel& control, const QString& file) {
    // Read from the file every time, unlike QPixmap::load, which keeps what
    // it read in the pixmap cache.
    const QImage image = qtshared::ReadPicture(file);
    if (image.isNull()) {
        return false;
    }
    control.setPixmap(QPixmap::fromImage(image));
    control.resize(image.size());
    return true;
}

void PlacePicture(QLabel& picture, std::string_view name, const QRect& place,
                  const QString& builtIn) {
    picture.setObjectName(ToQString(name));
    picture.setGeometry(place);
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LoadPicture(picture, builtIn);
}

}  // namespace quorvel::manager::app
