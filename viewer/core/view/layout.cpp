/*
 * Computes the window's control positions from its outer size, stores the new viewport size in
 * state and refits both scroll bars. Resize fills a WindowLayout from fixed twip offsets, and
 * Extent turns negative sizes into nothing. FitBar then handles each bar and moves the canvas only
 * when the bar's value had to change.
 */
#include "viewer/core/view/layout.h"

#include <algorithm>

#include "viewer/core/view/scroll.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// Sizes can't be negative: the toolkit refuses them and the step is passed over.
std::optional<double> Extent(double value) {
    // For example, width 300 gives 300 - 375 = -75, which becomes nothing.
    return value >= 0 ? std::optional<double>(value) : std::nullopt;
}

void FitBar(ViewerState& state, ScrollBarState& bar, std::optional<int> maximum,
            void (*scroll)(ViewerState&, int)) {
    if (maximum && SetScrollMaximum(bar, *maximum)) {
        scroll(state, bar.Value);
    }
}

}  // namespace

double LegendLeftInView(double designedLeft, double width, double viewRight) {
    // For example, designedLeft 5000, width 3000 and viewRight 7000 give min(5000, 4000) = 4000.
    // With viewRight 2000 the result -1000 is raised to 0.
    return std::max(0.0, std::min(designedLeft, viewRight - width));
}

WindowLayout Resize(ViewerState& state, double width, double height, TwipSize picInfo) {
    WindowLayout layout;
    layout.HScroll1Width = Extent(width - 375);
    layout.HScroll1Top = height - 1585;
    layout.VScroll1Left = width - 390;
    layout.VScroll1Height = Extent(height - 1945);
    layout.Picture1Width = Extent(width - 375);
    layout.Picture1Height = Extent(height - 1945);
    layout.ImgLegendTop = 400;
    layout.ImgLegendLeft = width - 3500;
    layout.ImgLegend2Top = height - 2070;
    layout.ImgLegend2Left = width - 8000;
    layout.PicInfoLeft = (width - picInfo.Width) / 2;
    layout.PicInfoTop = (height - picInfo.Height) / 3;
    // The status rows sit at fixed steps below the horizontal bar, 290, 490 and 690 twips;
    // ReadoutsTop shares Label2's row.
    layout.Label2Top = *layout.HScroll1Top + 290;
    layout.StatusLabelsTop = *layout.HScroll1Top + 490;
    layout.ReadoutsTop = layout.Label2Top;
    layout.PositionRowTop = *layout.HScroll1Top + 690;
    layout.MenuLeisteLeft = 0;
    layout.MenuLeisteTop = height - 1290;

    // The viewport size is stored before the maxima are computed, because ScrollMaximum reads it;
    // a refused size leaves the old one in place.
    if (layout.Picture1Width) {
        state.Picture1.Width = *layout.Picture1Width;
    }
    if (layout.Picture1Height) {
        state.Picture1.Height = *layout.Picture1Height;
    }
    // A maximum beyond the 16-bit range is nothing, and FitBar then leaves that bar unchanged.
    layout.VScroll1Maximum = ScrollMaximum(state.Picture2.Height, state.Picture1.Height);
    layout.HScroll1Maximum = ScrollMaximum(state.Picture2.Width, state.Picture1.Width);
    FitBar(state, state.VScroll1, layout.VScroll1Maximum, ScrollVertical);
    FitBar(state, state.HScroll1, layout.HScroll1Maximum, ScrollHorizontal);
    return layout;
}

}  // namespace quorvel::viewer
