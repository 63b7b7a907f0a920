// The documents folder on POSIX systems: the XDG user directory, else
// $HOME/Documents.

#include "viewer/core/record/record_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace quorvel::viewer::record {

namespace {

// An unset variable and an empty one both give the empty string.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// XDG_CONFIG_HOME counts only when it is an absolute path, else $HOME/.config is used; a missing
// or unreadable file gives empty text, which names no folder.
std::string UserDirsText(const std::string& home) {
    std::string config = Variable("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {
        config = home + "/.config";
    }
    std::ifstream in(config + "/user-dirs.dirs", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// HOME must be an absolute path; when the XDG text names no documents folder, $HOME/Documents is
// returned without checking that it exists.
std::optional<std::string> DocumentsFolder() {
    const std::string home = Variable("HOME");
    if (home.empty() || home.front() != '/') {
        return std::nullopt;
    }
    if (auto xdg = XdgDocumentsFolder(UserDirsText(home), home)) {
        return xdg;
    }
    return home + "/Documents";
}

}  // namespace quorvel::viewer::record
