/*
 * Keeps decoded pictures keyed by file path and checks each one against the file's size and
 * modification time on every Get. A Prefetch starts a decode on its own thread and parks the
 * future in ahead_. The next Get of the same unchanged file takes that result instead of decoding
 * again. DropUnused empties ahead_ and evicts the entries not fetched since its last call.
 */
#include "viewer/app/picture_cache.h"

#include <system_error>
#include <utility>

#include "base/utf8_path.h"
#include "qtshared/picture_reader.h"
#include "viewer/app/gif_bands.h"

namespace quorvel::viewer::app {
namespace {

// Has static storage, so the reference Get returns for an unreadable file stays valid.
const DecodedPicture kNoPicture;

}  // namespace

DecodedPicture DecodePictureFile(const QString& file) {
    // Large GIFs are tried in bands first; any other file, or a GIF the band reader turns down,
    // goes through the plain reader.
    if (auto banded = ReadLargeGifInBands(file, DecodedPicture::kSparseFromPixels)) {
        return std::move(*banded);
    }
    return DecodedPicture(qtshared::ReadPicture(file));
}

std::optional<PictureCache::Stamp> PictureCache::StampOf(const std::string& file) {
    const std::filesystem::path path = base::Utf8ToPath(file);
    std::error_code error;
    const Stamp stamp{std::filesystem::file_size(path, error),
                      std::filesystem::last_write_time(path, error)};
    if (error) {
        return std::nullopt;
    }
    return stamp;
}

const DecodedPicture& PictureCache::Get(const QString& file) {
    const std::string key = file.toStdString();
    const std::optional<Stamp> stamp = StampOf(key);
    if (!stamp) {
        // A file that can't be stamped drops whatever was cached or being decoded ahead for it.
        ahead_.erase(key);
        entries_.erase(key);
        return kNoPicture;
    }
    auto found = entries_.find(key);
    // A hit needs an equal stamp: a file rewritten with a new size or time falls through and is
    // decoded again.
    if (found != entries_.end() && found->second.stamp == *stamp) {
        found->second.used = true;
        return found->second.picture;
    }
    std::optional<DecodedPicture> ahead = TakeAhead(key, *stamp);
    // insert_or_assign replaces a stale entry for the same key; the new entry starts out marked
    // used.
    Entry entry{*stamp, ahead ? std::move(*ahead) : decoder_(file)};
    return entries_.insert_or_assign(key, std::move(entry)).first->second.picture;
}

void PictureCache::Prefetch(const QString& file) {
    const std::string key = file.toStdString();
    const std::optional<Stamp> stamp = StampOf(key);
    // A file already decoding ahead is skipped, so repeated prefetches start only one decode.
    if (!stamp || ahead_.contains(key)) {
        return;
    }
    // Decoding ahead is only a head start: without a thread to spare, Get
    // decodes the picture when it is asked for.
    try {
        // The lambda captures copies of the decoder and the path, so the worker thread touches no
        // member of this cache.
        ahead_.insert_or_assign(
            key, Ahead{*stamp, std::async(std::launch::async,
                                          [decoder = decoder_, file] { return decoder(file); })});
    } catch (const std::system_error&) {
    }
}

std::optional<DecodedPicture> PictureCache::TakeAhead(const std::string& file, const Stamp& stamp) {
    const auto found = ahead_.find(file);
    if (found == ahead_.end()) {
        return std::nullopt;
    }
    Ahead ahead = std::move(found->second);
    ahead_.erase(found);
    // A decode started from another stamp is thrown away, and Get decodes the file again.
    if (ahead.stamp != stamp) {
        return std::nullopt;
    }
    return ahead.picture.get();
}

void PictureCache::DropUnused() {
    ahead_.clear();
    // Only entries used since the last call survive, and they are reset to unused for the next
    // round.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [file, entry] : entries_) {
        entry.used = false;
    }
}

}  // namespace quorvel::viewer::app
