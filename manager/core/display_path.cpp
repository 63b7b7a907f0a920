/*
 * Copies the path byte by byte, dropping each separator that follows another; starting the check
 * at the third byte keeps a leading pair, so \\server//share becomes \\server/share.
 */
#include "manager/core/display_path.h"

namespace quorvel::manager {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

std::string DisplayPath(std::string_view path) {
    std::string shown;
    shown.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool doubled = i > 1 && IsSeparator(path[i]) && IsSeparator(path[i - 1]);
        if (!doubled) {
            shown += path[i];
        }
    }
    return shown;
}

}  // namespace quorvel::manager
