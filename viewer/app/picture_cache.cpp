#include "viewer/app/picture_cache.h"

#include <QImageReader>
#include <system_error>
#include <utility>

#include "viewer/app/gif_bands.h"

namespace quorvel::viewer::app {
namespace {

const DecodedPicture kNoPicture;

}  // namespace

DecodedPicture DecodePictureFile(const QString& file) {
    if (auto banded = ReadLargeGifInBands(file, DecodedPicture::kSparseFromPixels)) {
        return std::move(*banded);
    }
    return DecodedPicture(QImageReader(file).read());
}

const DecodedPicture& PictureCache::Get(const QString& file) {
    const std::string key = file.toStdString();
    const std::filesystem::path path(key);
    std::error_code error;
    const Stamp stamp{std::filesystem::file_size(path, error),
                      std::filesystem::last_write_time(path, error)};
    if (error) {
        entries_.erase(key);
        return kNoPicture;
    }
    auto found = entries_.find(key);
    if (found != entries_.end() && found->second.stamp == stamp) {
        found->second.used = true;
        return found->second.picture;
    }
    Entry entry{stamp, decoder_(file)};
    return entries_.insert_or_assign(key, std::move(entry)).first->second.picture;
}

void PictureCache::DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [file, entry] : entries_) {
        entry.used = false;
    }
}

}  // namespace quorvel::viewer::app
