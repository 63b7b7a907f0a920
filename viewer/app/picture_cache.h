#pragma once
// Decoded pictures kept from one redraw to the next. A file is read and
// decoded again only when its size or modification time changed, so a
// changed picture shows at the next redraw as if it were loaded at each use,
// while an unchanged one costs a look at the file's entry. Qt's own pixmap
// cache is not used.

#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include "viewer/app/decoded_picture.h"

namespace quorvel::viewer::app {

// Reads a picture file; a null picture when it can't be read.
using PictureDecoder = std::function<DecodedPicture(const QString& file)>;
DecodedPicture DecodePictureFile(const QString& file);

class PictureCache {
  public:
    explicit PictureCache(PictureDecoder decoder = DecodePictureFile)
        : decoder_(std::move(decoder)) {}

    // The picture in file (a path as found on disk), decoded when it is new
    // or changed; a null picture when the file can't be read.
    const DecodedPicture& Get(const QString& file);

    // Forgets every picture not asked for since the last call, so that the
    // pictures of other zoom steps or layers don't stay in memory.
    void DropUnused();

  private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        DecodedPicture picture;
        bool used = true;
    };

    PictureDecoder decoder_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace quorvel::viewer::app
