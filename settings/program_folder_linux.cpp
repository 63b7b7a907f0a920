/*
 * Finds the running executable through the /proc/self/exe link and derives its folder with
 * FolderOfExecutable using '/', falling back to the working folder, or "/" when even that fails.
 */
#include "settings/program_folder.h"

#include <unistd.h>

#include <climits>
#include <string>

#include "settings/config_path.h"

namespace quorvel::settings {

std::string ProgramPath() {
    std::string path(PATH_MAX, '\0');
    // readlink writes no terminating zero and returns the byte count, or -1 on failure.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0) {
        return {};
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

std::string ProgramFolder() {
    const std::string path = ProgramPath();
    if (path.empty()) {
        // Without /proc the working folder is the best guess there is.
        std::string folder(PATH_MAX, '\0');
        // getcwd writes a zero-terminated path, so building from c_str() drops the unused zero
        // padding.
        return getcwd(folder.data(), folder.size()) ? std::string(folder.c_str())
                                                    : std::string("/");
    }
    return FolderOfExecutable(path, '/');
}

char PathSeparator() {
    return '/';
}

}  // namespace quorvel::settings
