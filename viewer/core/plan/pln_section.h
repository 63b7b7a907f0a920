#pragma once
// The [flightplan] section of a .PLN file read once, its keys found without
// regard to ASCII case as the platform's reads find them (the first entry of
// a name wins): a plan of a thousand waypoints is a thousand look-ups, not a
// thousand passes over the file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/profile_text.h"

namespace quorvel::viewer::plan {

class PlnSection {
  public:
    explicit PlnSection(std::string_view bytes);

    // The value's bytes as a read gives them; nothing where a read gives none.
    std::optional<std::string_view> Value(std::string_view key) const;
    // The line of the entry a read takes its value from; 1 where there is none.
    std::size_t Line(std::string_view key) const;
    // Every key of an entry with a value, in the order of the file.
    const std::vector<settings::ProfileEntry>& Entries() const { return entries_; }

  private:
    const settings::ProfileEntry* Find(std::string_view key) const;

    std::vector<settings::ProfileEntry> entries_;
    std::unordered_map<std::string, std::size_t> first_;  // by lower-case key
};

}  // namespace quorvel::viewer::plan
