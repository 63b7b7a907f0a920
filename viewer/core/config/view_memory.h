#pragma once
// The view remembered from one run to the next: the window's size and place,
// the zoom step, the map's centre and whether the view follows the aircraft,
// kept in config.ini's section kViewSection (config_keys.h). The layers are
// kept as each is switched (setting_writes.h).
//
// What is read is checked: a value that is missing, not a number or out of
// its range counts as not remembered (the window then uses its own start),
// and the window's place is brought onto the screen area the window gives,
// so a hand-edited or damaged config.ini never gives an unusable window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/settings.h"
#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

// The window's outer frame on the desktop, in twips.
struct WindowPlace {
    TwipRect Frame;
    bool Maximized = false;
};

struct ViewMemory {
    std::optional<WindowPlace> Window;
    std::optional<std::int16_t> ZoomLevel;
    std::optional<GeoPoint> Centre;  // degrees, inside the map's frame
    std::optional<bool> FollowAircraft;
};

// The smallest window kept: the tool bar and some map.
inline constexpr TwipSize kSmallestWindow{4500, 4500};

// Reads a stored text: section, key; empty when missing.
using SettingReader = std::function<std::string(std::string_view section, std::string_view key)>;

// The view from the stored texts, checked; screen is the desktop area the
// window may take (its place and size are brought inside it).
ViewMemory ViewMemoryFrom(const SettingReader& read, const TwipRect& screen);

// The texts to store, key by key, for every value the view holds.
std::vector<std::pair<std::string_view, std::string>> ViewMemoryTexts(const ViewMemory& view);

// The same through the settings store on configFile (empty: config.ini).
ViewMemory ReadViewMemory(const TwipRect& screen, std::string_view configFile = {});
// False when a write was refused; every value is tried. FollowAircraft,
// once written, is removed from its old place in the language's section.
bool WriteViewMemory(const ViewMemory& view, std::string_view configFile = {});
// FollowAircraft alone, as a choice of the user's: written to the view's
// section and, once there, removed from its old place.
settings::WriteResult WriteFollowAircraft(bool follow, std::string_view configFile = {});

}  // namespace quorvel::viewer
