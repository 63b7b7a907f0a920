/*
 * Converts between the window's pixels and the twips the remembered view is kept in, and picks the
 * window's first outer size. OpeningSize grows the designed size to hold the whole canvas plus
 * what lies around the viewport, and falls back to the designed size when that will not fit the
 * screen. ViewNow gathers the frame, maximized flag, zoom step, centre and following into a
 * ViewMemory.
 */
#include "viewer/app/view_keeper.h"

#include <algorithm>

#include "qtshared/twips.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/view_centre.h"

namespace quorvel::viewer::app {

TwipRect ScreenArea(const QRect& desktop) {
    return TwipRect{Twips(desktop.left()), Twips(desktop.top()), Twips(desktop.width()),
                    Twips(desktop.height())};
}

TwipSize OpeningSize(const ViewerState& state, const TwipRect& screen) {
    constexpr TwipSize kDesigned{9000, 12000};
    // Outside the viewport: the bars, the tool bar, the status line, the
    // frame (layout.h).
    constexpr TwipSize kAround{375, 1945};
    const TwipSize canvas = CanvasSize(state);
    // Each axis only grows: a canvas 12000 twips wide gives 12375, a canvas 5000 wide keeps 9000.
    const TwipSize whole{std::max(kDesigned.Width, canvas.Width + kAround.Width),
                         std::max(kDesigned.Height, canvas.Height + kAround.Height)};
    // Either axis too large gives the designed size on both axes, not a clipped one.
    if (whole.Width > screen.Width || whole.Height > screen.Height) {
        return kDesigned;
    }
    return whole;
}

QRect FramePixels(const WindowPlace& place) {
    const TwipRect& frame = place.Frame;
    return PxRect(frame.Left, frame.Top, frame.Width, frame.Height);
}

ViewMemory ViewNow(QRect frame, bool maximized, const ViewerState& state,
                   const MovingMapState& moving) {
    ViewMemory view;
    view.Window = WindowPlace{TwipRect{Twips(frame.left()), Twips(frame.top()),
                                       Twips(frame.width()), Twips(frame.height())},
                              maximized};
    view.ZoomLevel = state.ZoomLevel;
    // The place kept, where the map's edge holds the view back from it.
    view.Centre = WantedCentre(state);
    view.FollowAircraft = moving.Follow;
    return view;
}

GeoPoint ViewCentre(const ViewerState& state) {
    return ShownCentre(state);
}

}  // namespace quorvel::viewer::app
