#pragma once
// The fixed lists of scenery files of every area, in the order they are
// switched. A file is active under base name + its active extension and
// inactive under base name + ".zq".

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::manager {

inline constexpr std::string_view kInactiveExtension = ".zq";
// Every name of a scenery file ends in one of these, in some letter case.
inline constexpr std::array<std::string_view, 2> kSceneryEndings{".bgl", kInactiveExtension};

struct FileEntry {
    std::string baseName;
    std::string_view activeExtension;  // ".bgl", ".Bgl" or ".BGL"
};

// The files of the catalogue row area (0 to 21).
const std::vector<FileEntry>& AreaFileList(std::size_t area);

}  // namespace quorvel::manager
