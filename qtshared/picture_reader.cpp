#include "qtshared/picture_reader.h"

#include <QFile>
#include <QImageReader>
#include <array>

namespace quorvel::qtshared {
namespace {

struct Signature {
    QByteArrayView start;
    const char* format;
};

// The formats the package and the built-in pictures come in.
constexpr std::array kSignatures{
    Signature{"\x89PNG\r\n\x1a\n", "png"},
    Signature{"\xff\xd8\xff", "jpeg"},
    Signature{"GIF87a", "gif"},
    Signature{"GIF89a", "gif"},
    Signature{"BM", "bmp"},
};

QByteArray FormatOf(const QByteArray& head) {
    for (const Signature& signature : kSignatures) {
        if (head.startsWith(signature.start)) {
            return signature.format;
        }
    }
    return {};
}

// Calls read with a reader of the open file set to the format its bytes
// name; with Qt's detection for a format not named here.
template <typename Read>
auto WithReader(const QString& fileName, Read read)
    -> decltype(read(std::declval<QImageReader&>())) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray format = FormatOf(file.peek(8));
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    return read(reader);
}

}  // namespace

QImage ReadPicture(const QString& file) {
    return WithReader(file, [](QImageReader& reader) { return reader.read(); });
}

std::optional<QSize> PictureSize(const QString& file) {
    return WithReader(file, [](QImageReader& reader) -> std::optional<QSize> {
        const QSize size = reader.size();
        if (!reader.canRead() || !size.isValid()) {
            return std::nullopt;
        }
        return size;
    });
}

}  // namespace quorvel::qtshared
