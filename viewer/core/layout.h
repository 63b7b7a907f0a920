#pragma once
// The window layout on every resize, for the window's outer size in twips.
// A value the toolkit would refuse (a negative width or height) is nothing:
// that step is passed over and the others still apply.

#include <optional>

#include "viewer/core/marker_pool.h"

namespace quorvel::viewer {

struct ViewerState;

inline constexpr TwipSize kPicInfoSize{5895, 3495};

struct WindowLayout {
    std::optional<double> HScroll1Width, HScroll1Top;
    std::optional<double> VScroll1Left, VScroll1Height;
    std::optional<double> Picture1Width, Picture1Height;
    std::optional<double> ImgLegendTop, ImgLegendLeft;
    std::optional<double> ImgLegend2Top, ImgLegend2Left;
    std::optional<double> PicInfoLeft, PicInfoTop;
    std::optional<double> Label2Top;
    std::optional<double> StatusLabelsTop;  // Label3, label4, Label5, Label6
    // The status line's upper row, where the design puts Label2: the link
    // and the aircraft's readouts.
    std::optional<double> ReadoutsTop;
    // The status line's lowest row, added below the design's: the aircraft's
    // own position, which the upper row has no room for in a narrow window.
    std::optional<double> PositionRowTop;
    std::optional<int> VScroll1Maximum, HScroll1Maximum;
    std::optional<double> MenuLeisteLeft, MenuLeisteTop;
};

// The layout of the window at width x height. The viewport size and the scroll
// bars' maxima and values in state follow it; the window applies the rest.
WindowLayout Resize(ViewerState& state, double width, double height,
                    TwipSize picInfo = kPicInfoSize);

}  // namespace quorvel::viewer
