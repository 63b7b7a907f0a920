#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::settings::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file in the folder, as the UTF-8 path the settings store takes.
    std::string File(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

// The bytes of a file, or nothing when it can't be read.
std::optional<std::string> ReadBytes(const std::string& file);
void WriteBytes(const std::string& file, std::string_view bytes);

}  // namespace quorvel::settings::test
