#pragma once
// Decoded pictures kept from one redraw to the next. A file is read and
// decoded again only when its size or modification time changed, so a
// changed picture shows at the next redraw as if it were loaded at each use,
// while an unchanged one costs a look at the file's entry. Qt's own pixmap
// cache is not used.
// A picture wanted soon can be decoded ahead on a thread of its own: the
// window starts its first map while it builds its controls.

#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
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

    // Starts decoding file on a thread of its own. A later Get of the file,
    // unchanged, takes that picture, waiting for the rest of its decoding;
    // a changed file is decoded again then.
    void Prefetch(const QString& file);

    // Forgets every picture not asked for since the last call, so that the
    // pictures of other zoom steps or layers don't stay in memory.
    void DropUnused();

  private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> StampOf(const std::string& file);

    struct Entry {
        Stamp stamp;
        DecodedPicture picture;
        bool used = true;
    };

    struct Ahead {
        Stamp stamp;
        std::future<DecodedPicture> picture;
    };
    // What Get takes from the pictures decoded ahead: file's, if it was
    // decoded from the same stamp.
    std::optional<DecodedPicture> TakeAhead(const std::string& file, const Stamp& stamp);

    PictureDecoder decoder_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Ahead> ahead_;
};

}  // namespace quorvel::viewer::app
