#pragma once
// The names (objectName) of the window's controls of each area, by catalogue
// row: a state's map picture and indicator on the state map page; an
// add-on's toggle label, indicator, folder box and chooser button on the
// add-on page. The pages give the controls these names as they build them;
// the controls themselves are kept in window_controls.h.

#include <array>
#include <string_view>

#include "manager/core/catalogue.h"

namespace quorvel::manager::app {

struct AreaControls {
    std::string_view mapImage;  // states: the clickable map picture
    std::string_view indicator;
    std::string_view label;          // add-ons: the toggle label
    std::string_view textBox;        // add-ons: the folder text box
    std::string_view chooserButton;  // add-ons: the button that opens the folder chooser
};

namespace detail {
constexpr AreaControls State(std::string_view mapImage, std::string_view indicator) {
    return {mapImage, indicator, {}, {}, {}};
}
constexpr AreaControls Addon(std::string_view label, std::string_view indicator,
                             std::string_view textBox, std::string_view chooserButton) {
    return {{}, indicator, label, textBox, chooserButton};
}
}  // namespace detail

inline constexpr std::array<AreaControls, kAreaCount> kAreaControls{{
    detail::State("ImgBW", "Image1"),
    detail::State("ImgBY", "Image2"),
    detail::State("ImgBE", "Image3"),
    detail::State("ImgBB", "Image4"),
    detail::State("ImgHB", "Image5"),
    detail::State("ImgHH", "Image6"),
    detail::State("ImgHE", "Image7"),
    detail::State("ImgMV", "Image8"),
    detail::State("ImgNI", "Image9"),
    detail::State("ImgNW", "Image10"),
    detail::State("ImgRP", "Image11"),
    detail::State("ImgSL", "Image12"),
    detail::State("ImgSN", "Image13"),
    detail::State("ImgST", "Image14"),
    detail::State("ImgSH", "Image15"),
    detail::State("ImgTH", "Image16"),
    detail::Addon("LblVD1", "ImgVD1", "txtVD1", "Command1"),
    detail::Addon("LblVD2", "ImgVD2", "txtVD2", "Command2"),
    detail::Addon("LblVD3", "ImgVD3", "txtVD3", "Command3"),
    detail::Addon("lblVD4", "ImgVD4", "txtVD4", "Command4"),
    detail::Addon("lblHavelflug", "ImgHavelflug", "txtHavelflug", "Command5"),
    detail::Addon("lblVDBremen", "ImgVDBremen", "txtVDBremen", "Command6"),
}};

}  // namespace quorvel::manager::app
