#include "manager/app/picture.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "manager/app/qt_text.h"

namespace quorvel::manager::app {

bool LoadPicture(QLabel& control, const QString& file) {
    // QImageReader goes to the file every time, unlike QPixmap::load, which
    // keeps what it read in the pixmap cache.
    QImageReader reader(file);
    const QImage image = reader.read();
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
