// The window's moving map: the mouse on the map, following the aircraft, its
// trail, the layers' check marks and the cities' labels.

#include <QFontMetrics>

#include "qtshared/twips.h"
#include "viewer/app/aircraft_tracking.h"
#include "viewer/app/main_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/map_mouse.h"
#include "viewer/app/trail_layer.h"
#include "viewer/core/city_labels.h"
#include "viewer/core/follow.h"
#include "viewer/core/scroll_to.h"
#include "viewer/core/zoom_anchor.h"

namespace quorvel::viewer::app {

// The trail layer draws from the same track, moving_.Track, that ShowAircraft and ClearTrailClick
// change. The mouse handler sends drags to Pan and wheel turns to WheelZoom.
void MainWindow::BuildMovingMap() {
    trail_ = new TrailLayer(moving_.Track, canvas_);
    new MapMouse(canvas_, MapMouseHandlers{[this](QPoint delta) { Pan(delta); },
                                           [this](QPoint at, int steps) { WheelZoom(at, steps); }});
}

// The anchor is taken once, from the pointer's point in the view, before any step, so every step
// keeps that same map point under the pointer. Positive steps zoom in up to level 3 and negative
// ones zoom out down to 1. Steps past the limit are dropped: at level 2 with steps 3, one step in
// is taken and two are ignored.
void MainWindow::WheelZoom(QPoint at, int steps) {
    const QPoint inView = canvas_->mapToParent(at);
    const ViewAnchor anchor = AnchorAt(state_, Twips(inView.y()), Twips(inView.x()));
    bool zoomed = false;
    // zoomed is set in the increment, so it becomes true only once a step has really run.
    for (; steps > 0 && state_.ZoomLevel < 3; --steps, zoomed = true) {
        ZoomKeeping(state_, pictures_, ZoomDirection::In, anchor);
    }
    for (; steps < 0 && state_.ZoomLevel > 1; ++steps, zoomed = true) {
        ZoomKeeping(state_, pictures_, ZoomDirection::Out, anchor);
    }
    // At a zoom limit nothing changes, so following stays on and nothing is redrawn. A real zoom
    // counts as the user moving the map.
    if (zoomed) {
        StopFollowing();
        ShowState(true);
    }
}

// Following stops even when PanBy moves nothing. The scroll bars are refreshed only when it
// reports a change.
void MainWindow::Pan(QPoint delta) {
    StopFollowing();
    if (PanBy(state_, Twips(delta.y()), Twips(delta.x()))) {
        ShowScrollBars();
    }
}

// The flag and the menu's check mark always change together. Turning following on with a known
// last fix centres the map on it at once, using canvas coordinates from Picture2's size. With an
// empty track only the flag changes.
void MainWindow::SetFollow(bool follow) {
    moving_.Follow = follow;
    menus_.mnu_FollowAircraft->setChecked(follow);
    const std::optional<TrailPoint> latest = moving_.Track.Last();
    if (follow && latest) {
        const TwipSize canvas{state_.Picture2.Width, state_.Picture2.Height};
        if (FollowAircraft(state_, GeoToCanvas(canvas, latest->Position))) {
            ShowScrollBars();
        }
    }
}

// Does nothing when following is already off, so SaveFollow runs only on a real change.
void MainWindow::StopFollowing() {
    if (moving_.Follow) {
        SetFollow(false);
        SaveFollow();
    }
}

// TrailChanged rather than TrailGrew, because the whole line is gone and not only extended.
void MainWindow::ClearTrailClick() {
    moving_.Track.Clear();
    trail_->TrailChanged();
}

// The icon is moved even when the place has no position. It is centred on the point as a square of
// side kFliegerSize.
void MainWindow::ShowAircraft(const IconPlace& place) {
    const MapPoint corner =
        CentredCorner(UnshiftedPoint(place.Top, place.Left), TwipSize{kFliegerSize, kFliegerSize});
    flieger_->move(Px(corner.Left), Px(corner.Top));
    if (!place.Position) {
        return;
    }
    // The spacing is read before AircraftAt, so a difference afterwards shows that adding the fix
    // thinned the track.
    const std::size_t spacing = moving_.Track.Spacing();
    if (AircraftAt(state_, moving_, *place.Position)) {
        ShowScrollBars();
    }
    // Thinning changes the line's older points too.
    if (moving_.Track.Spacing() != spacing) {
        trail_->TrailChanged();
    } else {
        trail_->TrailGrew();
    }
}

// A layer counts as shown when its flag is non-zero, and then both its toolbar button and its menu
// item are checked.
void MainWindow::ShowLayerChecks() {
    const LayerSwitches& on = state_.LayerFlags;
    const auto show = [](QToolButton* button, QAction* item, std::int16_t layer) {
        button->setChecked(layer != 0);
        item->setChecked(layer != 0);
    };
    show(controls_.cmd_ViewGrid, menus_.mnu_ViewGrid, on.ShowGrid);
    show(controls_.cmd_ViewTerrain, menus_.mnu_ViewTerrain, on.ShowTerrain);
    show(controls_.cmd_ViewWater, menus_.mnu_ViewWater, on.ShowWater);
    show(controls_.cmd_SetCity, menus_.mnu_ViewCity, on.ShowCities);
    show(controls_.cmd_SetAirport, menus_.mnu_view_airfields, on.ShowAirfields);
    show(controls_.cmd_SetObjects, menus_.mnu_ViewObjects, on.ShowObjects);
}

// Labels are measured in the canvas's font, wrapped in the label's box as
// the canvas draws them.
void MainWindow::ArrangeLabels() {
    const QFontMetrics metrics(canvas_->font());
    const QRect box = PxRect(0, 0, kMarkerLabelSize.Width, kMarkerLabelSize.Height);
    const TextSizeOf textSize = [&metrics, &box](const std::string& caption) {
        // Intersecting with box clips the measured text to the label's box, so a caption never
        // reports more than kMarkerLabelSize.
        const QRect used =
            metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 QString::fromStdString(caption)) &
            box;
        return TwipSize{Twips(used.width()), Twips(used.height())};
    };
    // The pictures' sizes from their headers: nothing needs decoding here.
    const PictureSizeOf pictureSize = [this](const std::string& path) {
        return pictures_.Load(path);
    };
    // ArrangeCityLabels gets the sizes of texts and pictures only through these two callbacks.
    ArrangeCityLabels(state_, pictureSize, textSize);
}

}  // namespace quorvel::viewer::app
