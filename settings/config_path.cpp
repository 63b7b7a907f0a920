/*
 * Builds the path of config.ini from a program's folder and caches it. ConfigPathCache calls its
 * folder source inside std::call_once on the first Path() call, so concurrent first callers wait
 * and all get the same string.
 */
#include "settings/config_path.h"

#include <utility>

namespace quorvel::settings {

std::string FolderOfExecutable(std::string_view executable, char separator) {
    const std::size_t last = executable.rfind(separator);
    if (last == std::string_view::npos) {
        return std::string(executable);
    }
    // "D:\app.exe" keeps "D:\" because the separator follows a drive letter; "/usr/bin/x" gives
    // "/usr/bin".
    const bool root = last == 0 || (last == 2 && executable[1] == ':');
    return std::string(executable.substr(0, root ? last + 1 : last));
}

std::string WithFinalSeparator(std::string_view folder, char separator) {
    std::string path(folder);
    if (path.empty() || path.back() != separator) {
        path += separator;
    }
    return path;
}

std::string ConfigPathInFolder(std::string_view folder, char separator) {
    return WithFinalSeparator(folder, separator) + "config.ini";
}

ConfigPathCache::ConfigPathCache(FolderSource programFolder, char separator)
    : programFolder_(std::move(programFolder)), separator_(separator) {}

const std::string& ConfigPathCache::Path() {
    std::call_once(once_, [this] { path_ = ConfigPathInFolder(programFolder_(), separator_); });
    return path_;
}

}  // namespace quorvel::settings
