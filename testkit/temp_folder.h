#pragma once
// A fresh folder of its own for one test, removed with everything in it
// afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::testkit {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file in the folder, as the UTF-8 path the code under test takes.
    std::string File(std::string_view name) const;
    // The folder as a UTF-8 path with a final separator.
    std::string WithSeparator() const;

  private:
    std::filesystem::path path_;
};

}  // namespace quorvel::testkit
