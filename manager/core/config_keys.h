#pragma once
// Where the manager keeps its settings in config.ini. The areas' own keys
// (flag under CONFIG, add-on folder under PATH) are the catalogue's `key`.

#include <string_view>

namespace quorvel::manager {

// The areas' flags and the language.
inline constexpr std::string_view kConfigSection = "CONFIG";
inline constexpr std::string_view kLanguageKey = "Language";

// The named sets of flags (scenery_sets.h): one entry a set, a section of
// the manager's own that older builds pass over.
inline constexpr std::string_view kSetsSection = "Sets";

// The scenery folders: the package's own and one per add-on.
inline constexpr std::string_view kPathSection = "PATH";
inline constexpr std::string_view kProductFolderKey = "Quorvel";

}  // namespace quorvel::manager
