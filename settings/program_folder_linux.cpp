#include "settings/program_folder.h"

#include <unistd.h>

#include <climits>
#include <string>

#include "settings/config_path.h"

namespace quorvel::settings {

std::string ProgramFolder() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0) {
        // Without /proc the working folder is the best guess there is.
        return getcwd(path.data(), path.size()) ? std::string(path.c_str()) : std::string("/");
    }
    path.resize(static_cast<std::size_t>(length));
    return FolderOfExecutable(path, '/');
}

char PathSeparator() {
    return '/';
}

}  // namespace quorvel::settings
