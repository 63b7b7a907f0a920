#include "manager/core/product_folder.h"

#include "settings/config_path.h"

namespace quorvel::manager {

namespace {

bool IsSeparator(char c, char separator) {
    return c == separator || (separator == '\\' && c == '/');
}

}  // namespace

bool IsAbsoluteFolder(std::string_view folder, char separator) {
    if (folder.empty()) {
        return false;
    }
    if (separator != '\\') {
        return folder.front() == separator;
    }
    return IsSeparator(folder.front(), separator) || (folder.size() >= 2 && folder[1] == ':');
}

std::string ResolveProductFolder(std::string_view stored, std::string_view programFolder,
                                 char separator) {
    if (stored.empty() || IsAbsoluteFolder(stored, separator)) {
        return std::string(stored);
    }
    // A relative folder is the same on every platform: config.ini comes from
    // Windows, whose "Scenery\" is "Scenery/" here, and the other way round.
    const auto anySeparator = [](char c) { return c == '\\' || c == '/'; };
    while (stored.size() >= 2 && stored[0] == '.' && anySeparator(stored[1])) {
        stored.remove_prefix(2);
    }
    if (stored == ".") {
        stored = {};
    }
    std::string relative(stored);
    for (char& c : relative) {
        c = anySeparator(c) ? separator : c;
    }
    return settings::WithFinalSeparator(programFolder, separator) + relative;
}

}  // namespace quorvel::manager
