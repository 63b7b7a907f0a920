/*
 * Places and sizes the window Main and lays out its controls on every resize. Show puts the window
 * on the screen. Shown, run from the show event, sets the smallest size again and sets any outer
 * size given earlier, because FrameSize is 0x0 before then; it then centres the view and turns
 * keepCentre_ on. Resized adds the frame back to the client size and hands twips to LayoutFor.
 * LayoutFor and ShowScrollBars use statusLine_ and canvas_, so Follow must run before the first
 * resize.
 */
#include "viewer/app/window_frame.h"

#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "qtshared/twips.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/status_line.h"
#include "viewer/app/view_keeper.h"
#include "viewer/app/window_layout.h"
#include "viewer/core/view/layout.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

void ShowScrollBar(QScrollBar* bar, const ScrollBarState& state) {
    // Blocked so that setting the range and value emits no valueChanged to whatever is connected
    // to the bar.
    const QSignalBlocker quiet(bar);
    // A maximum below the minimum 0 turns the range round.
    bar->setRange(std::min(0, state.Maximum), std::max(0, state.Maximum));
    bar->setValue(state.Value);
    // Only where there is more map than view.
    bar->setVisible(state.Maximum > 0);
}

}  // namespace

WindowFrame::WindowFrame(QMainWindow& window, ViewerState& state, const Controls& controls)
    : window_(window), state_(state), controls_(controls) {}

void WindowFrame::Follow(StatusLine& statusLine, MapCanvas& canvas) {
    statusLine_ = &statusLine;
    canvas_ = &canvas;
}

void WindowFrame::Show(const std::optional<WindowPlace>& remembered) {
    if (remembered) {
        // Only the remembered frame's top-left is used here; the window's size is left as it is.
        window_.move(FramePixels(*remembered).topLeft());
        if (remembered->Maximized) {
            window_.showMaximized();
            return;
        }
    } else {
        const QRect screen = window_.screen()->availableGeometry();
        // The window's own centre is subtracted: a 1920x1040 available area has its centre at
        // (959,519), and an 800x600 window has its centre at (399,299), so the window's top-left
        // goes to (560,220).
        window_.move(screen.center() - window_.rect().center());
    }
    window_.show();
}

QSize WindowFrame::FrameSize() const {
    // A frame of 816x639 around a client of 800x600 gives 16x39; before the first showing both
    // geometries have the same size, so the result is 0x0.
    return window_.frameGeometry().size() - window_.geometry().size();
}

void WindowFrame::KeepSmallestSize() {
    // The smallest outer size in twips, turned into pixels, less the frame gives the client's
    // minimum; Shown calls this again once the frame is real.
    window_.setMinimumSize(PxRect(0, 0, kSmallestWindowWidth, kSmallestWindowHeight).size() -
                           FrameSize());
}

void WindowFrame::SetOuterSize(QSize outer) {
    outerSize_ = outer;
    // Kept because the frame may still be 0x0 here; Shown resizes again with the real frame.
    window_.resize(outer - FrameSize());
}

void WindowFrame::Shown(std::optional<GeoPoint>& rememberedCentre) {
    KeepSmallestSize();
    if (outerSize_.isValid()) {
        window_.resize(outerSize_ - FrameSize());
        // Cleared so that a later show event does not force the size again.
        outerSize_ = QSize();
    }
    if (rememberedCentre) {
        CentreViewOn(state_, *rememberedCentre);
        // Used up, so a later show event falls to KeepShownCentre instead.
        rememberedCentre.reset();
        // Centring changed the state's scroll positions, so the bars and the map are shown again.
        ShowScrollBars();
    } else {
        KeepShownCentre(state_);
    }
    // From here on LayoutFor calls ShowWantedCentre on every resize.
    keepCentre_ = true;
}

void WindowFrame::Resized(QSize client) {
    const QSize frame = FrameSize();
    // A client of 800x600 with a 16x39 frame gives 816x639 pixels, which is 12240x9585 twips.
    LayoutFor(Twips(client.width() + frame.width()), Twips(client.height() + frame.height()));
}

void WindowFrame::LayoutFor(double width, double height) {
    const QRect info = controls_.PicInfo->geometry();
    const WindowLayout layout =
        Resize(state_, width, height, TwipSize{Twips(info.width()), Twips(info.height())});
    if (keepCentre_) {
        ShowWantedCentre(state_);
    }
    ApplyLayout(controls_, layout);
    // Null until Follow has run.
    statusLine_->PlaceRows(layout.ReadoutsTop, layout.StatusLabelsTop, layout.PositionRowTop);
    ShowScrollBars();
}

void WindowFrame::ShowScrollBars() {
    ShowScrollBar(controls_.VScroll1, state_.VScroll1);
    ShowScrollBar(controls_.HScroll1, state_.HScroll1);
    canvas_->ShowMap();
}

QRect WindowFrame::NormalFrame() const {
    if (!window_.isMaximized()) {
        return window_.frameGeometry();
    }
    // The normal geometry is widened by the frame's width and height, so its size is an outer one
    // like frameGeometry's.
    return window_.normalGeometry().adjusted(0, 0, FrameSize().width(), FrameSize().height());
}

}  // namespace quorvel::viewer::app
