/*
 * Creates the place panel, the search box and the state chooser, and connects their callbacks to
 * the moving map, the canvas and the window. The search box's shell is made of three lambdas. A
 * moved view counts as a hand scroll, shows the scroll bars and refreshes the canvas's live
 * layers. A chosen hit opens the place panel on its source, and leaving the box gives the keys to
 * the canvas. The three objects are returned together in SearchRooms.
 */
#include "viewer/app/search_wiring.h"

#include "qtshared/qt_text.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/moving_map.h"
#include "viewer/app/place_panel.h"
#include "viewer/app/search_box.h"
#include "viewer/app/state_chooser.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// The state's objects were drawn and the view centred on them, or the view
// was left and the map is drawn again without them.
void StateViewChanged(ViewerState& state, MovingMap& movingMap, const Controls& controls,
                      const SearchWindow& window, bool left) {
    // Leaving the state view redraws the layers with the objects on top; entering it treats the
    // view's move as a hand scroll.
    if (left) {
        RedrawLayers(state, RedrawOrder::ObjectsOnTop);
    } else {
        movingMap.ScrolledByHand();
    }
    controls.Label2->setText(ToQString(state.Label2Caption));
    window.ShowState(true);
    if (!left) {
        // TellWhyNoObstacles is called only on entering the state view, not on leaving it.
        window.TellWhyNoObstacles();
    }
}

}  // namespace

SearchRooms WireSearch(ViewerState& state, MovingMapState& moving, MapCanvas& canvas,
                       MovingMap& movingMap, const Controls& controls, const MenuItems& menus,
                       QWidget* client, const SearchWindow& window) {
    SearchRooms rooms;
    // The panel is created first because the Chosen lambda below captures its pointer.
    rooms.Place = new PlacePanel(state, moving, canvas, controls.Picture1);
    rooms.Search = new SearchBox(
        state, client, *menus.mnu_View,
        SearchShell{[&movingMap, &canvas, show = window.ShowScrollBars] {
                        movingMap.ScrolledByHand();
                        show();
                        canvas.LiveLayersChanged();
                    },
                    [place = rooms.Place](const SearchHit& hit) { place->Show(hit.Source); },
                    [&canvas] { canvas.setFocus(Qt::OtherFocusReason); }});
    rooms.States = new StateChooser(state, client, controls.Picture1, *menus.mnu_View,
                                    *menus.mnu_chooseCountry,
                                    [&state, &movingMap, &controls, window](bool left) {
                                        StateViewChanged(state, movingMap, controls, window, left);
                                    });
    return rooms;
}

}  // namespace quorvel::viewer::app
