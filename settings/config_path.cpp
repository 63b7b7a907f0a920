#include "settings/config_path.h"

#include <utility>

namespace quorvel::settings {

std::string ConfigPathInFolder(std::string_view folder, char separator) {
    std::string path(folder);
    if (path.empty() || path.back() != separator) {
        path += separator;
    }
    return path + "config.ini";
}

ConfigPathCache::ConfigPathCache(FolderSource programFolder, char separator)
    : programFolder_(std::move(programFolder)), separator_(separator) {}

const std::string& ConfigPathCache::Path() {
    std::call_once(once_, [this] { path_ = ConfigPathInFolder(programFolder_(), separator_); });
    return path_;
}

}  // namespace quorvel::settings
