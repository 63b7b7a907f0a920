#pragma once
// The window layout on every resize, for the window's outer size in twips.
// A value the toolkit would refuse (a negative width or height) is nothing:
// that step is passed over and the others still apply.

#include <optional>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct ViewerState;

inline constexpr TwipSize kPicInfoSize{5895, 3495};

// The smallest window (twips, its outer size as the layout's) the viewer
// allows: as wide as the design's, which the status line's upper row and the
// German legend strip fill, and as high as the markers' whole key needs to
// end above the strip, so that the map, the status line and the legend show
// whole; on an 800 x 600 screen it leaves room for a task bar.
inline constexpr double kSmallestWindowWidth = 9000;
inline constexpr double kSmallestWindowHeight = 8400;

// Where a legend piece of width (twips) placed at designedLeft by the layout
// stands so that it ends inside the view, whose right edge is viewRight: as
// far left as that needs, never past the view's left edge.
double LegendLeftInView(double designedLeft, double width, double viewRight);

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
