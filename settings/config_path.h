#pragma once
// Folder paths of the running program and the path of config.ini beside it,
// worked out once.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace quorvel::settings {

// The folder of an executable's full path; it ends in separator only when it
// is a root: "/" or a drive's "D:\".
std::string FolderOfExecutable(std::string_view executable, char separator);

// folder with separator at its end; one already there is not doubled, and
// the empty folder becomes the root.
std::string WithFinalSeparator(std::string_view folder, char separator);

// config.ini in folder, which ends in separator only when it is a root.
std::string ConfigPathInFolder(std::string_view folder, char separator);

// Asks its folder source once, on the first call of Path(), and hands out the
// same path from then on, from any thread.
class ConfigPathCache {
  public:
    using FolderSource = std::function<std::string()>;

    ConfigPathCache(FolderSource programFolder, char separator);

    const std::string& Path();

  private:
    FolderSource programFolder_;
    char separator_;
    std::once_flag once_;
    std::string path_;
};

}  // namespace quorvel::settings
