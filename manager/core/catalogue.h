#pragma once
// The manager's fixed table of the 22 areas it can switch: the 16 German
// federal states of the package's own scenery, then six other add-ons. The
// row order is the order in which settings are read and files are switched.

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
    std::string_view caption;   // add-ons: caption of the toggle label
    std::string_view mapImage;  // states: the clickable map picture
    std::string_view indicator;
    std::string_view label;          // add-ons: the toggle label
    std::string_view textBox;        // add-ons: the folder text box
    std::string_view chooserButton;  // add-ons: the button that opens the folder chooser
};

inline constexpr std::size_t kStateCount = 16;
inline constexpr std::size_t kAddonCount = 6;
inline constexpr std::size_t kAreaCount = kStateCount + kAddonCount;

namespace detail {
constexpr AreaRow State(std::string_view key, std::string_view baseName, std::string_view mapImage,
                        std::string_view indicator) {
    return {key, AreaKind::State, baseName, {}, mapImage, indicator, {}, {}, {}};
}
constexpr AreaRow Addon(std::string_view key, std::string_view caption, std::string_view label,
                        std::string_view indicator, std::string_view textBox,
                        std::string_view chooserButton) {
    return {key, AreaKind::Addon, {}, caption, {}, indicator, label, textBox, chooserButton};
}
}  // namespace detail

inline constexpr std::array<AreaRow, kAreaCount> AreaCatalogue{{
    detail::State("BW", "Baden-Wuerttemberg", "ImgBW", "Image1"),
    detail::State("BY", "Bayern", "ImgBY", "Image2"),
    detail::State("BE", "Berlin", "ImgBE", "Image3"),
    detail::State("BB", "Brandenburg", "ImgBB", "Image4"),
    detail::State("HB", "Bremen", "ImgHB", "Image5"),
    detail::State("HH", "Hamburg", "ImgHH", "Image6"),
    detail::State("HE", "Hessen", "ImgHE", "Image7"),
    detail::State("MV", "Mecklenburg-Vorpommern", "ImgMV", "Image8"),
    detail::State("NI", "Niedersachsen", "ImgNI", "Image9"),
    detail::State("NW", "Nordrhein-Westfalen", "ImgNW", "Image10"),
    detail::State("RP", "Rheinland-Pfalz", "ImgRP", "Image11"),
    detail::State("SL", "Saarland", "ImgSL", "Image12"),
    detail::State("SN", "Sachsen", "ImgSN", "Image13"),
    detail::State("ST", "Sachsen-Anhalt", "ImgST", "Image14"),
    detail::State("SH", "Schleswig-Holstein", "ImgSH", "Image15"),
    detail::State("TH", "Thueringen", "ImgTH", "Image16"),
    detail::Addon("VD1", "Valdora 1", "LblVD1", "ImgVD1", "txtVD1", "Command1"),
    detail::Addon("VD2", "Valdora 2", "LblVD2", "ImgVD2", "txtVD2", "Command2"),
    detail::Addon("VD3", "Valdora 3", "LblVD3", "ImgVD3", "txtVD3", "Command3"),
    detail::Addon("VD4", "Valdora 4", "lblVD4", "ImgVD4", "txtVD4", "Command4"),
    detail::Addon("Havelflug", "Havelflug 2006", "lblHavelflug", "ImgHavelflug", "txtHavelflug",
                  "Command5"),
    detail::Addon("VDBremen", "Valdora Bremen", "lblVDBremen", "ImgVDBremen", "txtVDBremen",
                  "Command6"),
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
