/*
 * Builds the file names of the map, water and marker pictures from the zoom step, and finds an
 * existing file whose name differs only in letter case. SetName maps zoom steps 1, 2 and 3 to the
 * sets 25, 50 and 100 and gives null for any other step. Both map-path functions turn that null
 * into an empty name.
 */
#include "viewer/core/view/picture_paths.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/ascii_case.h"
#include "base/utf8_path.h"

namespace quorvel::viewer {
namespace {

const char* SetName(std::int16_t zoomLevel) {
    switch (zoomLevel) {
        case 1:
            return "25";
        case 2:
            return "50";
        case 3:
            return "100";
        default:
            return nullptr;
    }
}

}  // namespace

std::string MapPicturePath(const std::string& programFolder, std::int16_t zoomLevel,
                           MapPicture kind) {
    const char* set = SetName(zoomLevel);
    if (set == nullptr) {
        return {};
    }
    // For example, folder "C:/Viewer", step 2 and Terrain give "C:/Viewer/data/Terrain_50.jpg".
    const char* stem = kind == MapPicture::Terrain          ? "Terrain_"
                       : kind == MapPicture::PlainLowerCase ? "normal_"
                                                            : "Normal_";
    return programFolder + "/data/" + stem + set + ".jpg";
}

std::string WaterPicturePath(std::int16_t zoomLevel) {
    const char* set = SetName(zoomLevel);
    return set == nullptr ? std::string() : std::string("data/water_") + set + ".gif";
}

std::string ObjectPicturePath(int typ) {
    char name[32];
    // %02d pads to two digits: 7 gives "data/Object_07.gif", and 123 keeps three digits. snprintf
    // cuts anything longer than the 32-byte buffer.
    std::snprintf(name, sizeof name, "data/Object_%02d.gif", typ);
    return name;
}

std::string FindFileIgnoringCase(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path wanted = base::Utf8ToPath(path);
    // Errors go into error instead of throwing. A path that exists as spelled is returned
    // unchanged without a folder walk.
    if (fs::exists(wanted, error)) {
        return path;
    }
    // Walks the path one part at a time from its root. A part that exists as spelled is kept;
    // otherwise its folder is scanned and the first entry equal to it ignoring case is taken.
    fs::path found = wanted.root_path();
    for (const fs::path& part : wanted.relative_path()) {
        const fs::path exact = found / part;
        if (fs::exists(exact, error)) {
            found = exact;
            continue;
        }
        bool matched = false;
        // A relative path with no part found yet is searched in the current folder.
        const fs::path folder = found.empty() ? fs::path(".") : found;
        // A folder that can't be read sets error, which ends the scan without a match.
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (base::SameIgnoringCase(base::PathToUtf8(it->path().filename()),
                                       base::PathToUtf8(part))) {
                found /= it->path().filename();
                matched = true;
                break;
            }
        }
        if (!matched) {
            // One part without a match gives back the original path, not a partly corrected one.
            return path;
        }
    }
    return base::PathToUtf8(found);
}

}  // namespace quorvel::viewer
