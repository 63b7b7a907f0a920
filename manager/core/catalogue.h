#pragma once
// The manager's fixed table of the 22 areas it can switch: the 16 German
// federal states of the package's own scenery, then six other add-ons. The
// row order is the order in which settings are read and files are switched.
// The window's controls of each row are the window's business
// (manager/app/area_controls.h).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvel::manager {

enum class AreaKind { State, Addon };

struct AreaRow {
    std::string_view key;  // key in sections CONFIG (flag) and, for add-ons, PATH (folder)
    AreaKind kind;
    std::string_view baseName;  // states: base name of the scenery files and map pictures
    std::string_view name;      // what the window calls the area, UTF-8: the state's own
                                // name, or the add-on's caption
};

inline constexpr std::size_t kStateCount = 16;
inline constexpr std::size_t kAddonCount = 6;
inline constexpr std::size_t kAreaCount = kStateCount + kAddonCount;

namespace detail {
constexpr AreaRow State(std::string_view key, std::string_view baseName, std::string_view name) {
    return {key, AreaKind::State, baseName, name};
}
constexpr AreaRow Addon(std::string_view key, std::string_view caption) {
    return {key, AreaKind::Addon, {}, caption};
}
}  // namespace detail

inline constexpr std::array<AreaRow, kAreaCount> AreaCatalogue{{
    detail::State("BW", "Baden-Wuerttemberg", "Baden-Württemberg"),
    detail::State("BY", "Bayern", "Bayern"),
    detail::State("BE", "Berlin", "Berlin"),
    detail::State("BB", "Brandenburg", "Brandenburg"),
    detail::State("HB", "Bremen", "Bremen"),
    detail::State("HH", "Hamburg", "Hamburg"),
    detail::State("HE", "Hessen", "Hessen"),
    detail::State("MV", "Mecklenburg-Vorpommern", "Mecklenburg-Vorpommern"),
    detail::State("NI", "Niedersachsen", "Niedersachsen"),
    detail::State("NW", "Nordrhein-Westfalen", "Nordrhein-Westfalen"),
    detail::State("RP", "Rheinland-Pfalz", "Rheinland-Pfalz"),
    detail::State("SL", "Saarland", "Saarland"),
    detail::State("SN", "Sachsen", "Sachsen"),
    detail::State("ST", "Sachsen-Anhalt", "Sachsen-Anhalt"),
    detail::State("SH", "Schleswig-Holstein", "Schleswig-Holstein"),
    detail::State("TH", "Thueringen", "Thüringen"),
    detail::Addon("VD1", "Valdora 1"),
    detail::Addon("VD2", "Valdora 2"),
    detail::Addon("VD3", "Valdora 3"),
    detail::Addon("VD4", "Valdora 4"),
    detail::Addon("Havelflug", "Havelflug 2006"),
    detail::Addon("VDBremen", "Valdora Bremen"),
}};

// Row index of the area with this key (exact letter case), if there is one.
constexpr std::optional<std::size_t> AreaIndex(std::string_view key) {
    for (std::size_t i = 0; i < kAreaCount; ++i) {
        if (AreaCatalogue[i].key == key) {
            return i;
        }
    }
    return std::nullopt;
}

// Add-on areas are the rows from kStateCount on; their folders are kept by
// add-on number (row index - kStateCount).
constexpr bool IsAddon(std::size_t area) {
    return area >= kStateCount && area < kAreaCount;
}
constexpr std::size_t AddonNumber(std::size_t area) {
    return area - kStateCount;
}

}  // namespace quorvel::manager
