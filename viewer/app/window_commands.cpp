/*
 * Wires each tool bar button, menu item, the F shortcut, the hidden chooser and button, the scroll
 * bars and the timers to calls on the command targets. The lambdas hold references to those
 * targets, and each connection has the window as its context, so it is dropped with the window. A
 * menu item and its tool bar button call the same target method. A scroll bar's change moves the
 * state, keeps the shown centre along that axis, redraws the canvas and tells the moving map.
 * ShowZoomEnds copies the state's two zoom flags onto the zoom buttons and menu items.
 */
#include "viewer/app/window_commands.h"

#include <QShortcut>

#include "viewer/app/aircraft_link.h"
#include "viewer/app/layer_commands.h"
#include "viewer/app/legend.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/moving_map.h"
#include "viewer/app/search_box.h"
#include "viewer/app/state_chooser.h"
#include "viewer/core/database/encrypt.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// The window sets the bars with their signals blocked: a change that comes
// through is the user's.
void ConnectScrollBars(QWidget& window, const Controls& c, const CommandTargets& t) {
    // Vertical bar: the state is scrolled first, then the centre is kept for the vertical axis
    // only, before the canvas shows the new place.
    QObject::connect(c.VScroll1, &QScrollBar::valueChanged, &window,
                     [&state = t.State, &canvas = t.Canvas, &map = t.Map](int value) {
                         ScrollVertical(state, value);
                         KeepShownCentre(state, true, false);
                         canvas.ShowMap();
                         map.ScrolledByHand();
                     });
    QObject::connect(c.HScroll1, &QScrollBar::valueChanged, &window,
                     [&state = t.State, &canvas = t.Canvas, &map = t.Map](int value) {
                         ScrollHorizontal(state, value);
                         // The horizontal bar does the same along the other axis: the flags are
                         // swapped.
                         KeepShownCentre(state, false, true);
                         canvas.ShowMap();
                         map.ScrolledByHand();
                     });
}

void ConnectControls(QWidget& window, const Controls& c, const CommandTargets& t) {
    // run connects clicked with the window as the context, so each lambda ends with the window.
    const auto run = [&window](QToolButton* button, auto handler) {
        QObject::connect(button, &QToolButton::clicked, &window, handler);
    };
    run(c.cmd_ZoomIn, [&map = t.Map] { map.Zoom(ZoomDirection::In); });
    run(c.cmd_ZoomOut, [&map = t.Map] { map.Zoom(ZoomDirection::Out); });
    run(c.cmd_ClearAll, [&layers = t.Layers] { layers.ClearAll(); });
    run(c.cmdFSConnect, [&aircraft = t.Aircraft] { aircraft.Reconnect(); });
    run(c.cmd_FollowAircraft, [&map = t.Map] { map.ToggleFollow(); });
    // Owned by the window, with the shortcut's default context: F works while the window is the
    // active one.
    auto* followKey = new QShortcut(QKeySequence(Qt::Key_F), &window);
    followKey->setObjectName("keyFollowAircraft");
    QObject::connect(followKey, &QShortcut::activated, &window,
                     [&map = t.Map] { map.ToggleFollow(); });
    QObject::connect(c.Command1, &QPushButton::clicked, &window,
                     [&state = t.State, &search = t.Search, finished = t.EncryptionFinished] {
                         const EncryptResult result = EncryptHiddenCoordinates(state);
                         // The search is told after every run, finished or not; finished() runs
                         // only when the result says so.
                         search.DatabaseChanged();
                         if (result.Finished) {
                             finished();
                         }
                     });
    // The hidden chooser's entry shows the state view as the menu's does.
    QObject::connect(c.ComboLand, &QComboBox::activated, &window,
                     [&states = t.States, chooser = c.ComboLand](int index) {
                         // A negative index chooses nothing; otherwise the item's data, taken as
                         // an int, goes to Choose.
                         if (index >= 0) {
                             states.Choose(chooser->itemData(index).toInt());
                         }
                     });
    ConnectScrollBars(window, c, t);
    // The timers' intervals are set where the controls are built; here they only get their
    // handlers.
    QObject::connect(c.Timer1, &QTimer::timeout, &window, t.ShowPointer);
    QObject::connect(c.Timer2, &QTimer::timeout, &window,
                     [&aircraft = t.Aircraft] { aircraft.Tick(); });
    // Timer3 repeats until stopped; hiding a panel that is already hidden changes nothing.
    QObject::connect(c.Timer3, &QTimer::timeout, c.PicInfo, &QWidget::hide);
}

// Like ConnectControls, with triggered in place of clicked; ClearTrail, the languages, the legend
// and Info have no button here.
void ConnectMenus(QWidget& window, const Controls& c, const MenuItems& m, const CommandTargets& t) {
    const auto run = [&window](QAction* item, auto handler) {
        QObject::connect(item, &QAction::triggered, &window, handler);
    };
    run(m.mnu_FSConect, [&aircraft = t.Aircraft] { aircraft.Reconnect(); });
    run(m.mnu_zoomIn, [&map = t.Map] { map.Zoom(ZoomDirection::In); });
    run(m.mnu_ZoomOut, [&map = t.Map] { map.Zoom(ZoomDirection::Out); });
    run(m.mnu_clearAll, [&layers = t.Layers] { layers.ClearAll(); });
    run(m.mnu_FollowAircraft, [&map = t.Map] { map.ToggleFollow(); });
    run(m.mnu_ClearTrail, [&map = t.Map] { map.ClearTrail(); });
    run(m.mnu_End, t.End);
    run(m.mnu_de, [set = t.SetLanguage] { set(Language::German); });
    run(m.mnu_en, [set = t.SetLanguage] { set(Language::English); });
    run(m.mnu_legend, [&legend = t.LegendPanel] { legend.Toggle(); });
    // raise keeps the shown panel above its sibling widgets.
    run(m.mnu_Info, [panel = c.PicInfo] {
        panel->show();
        panel->raise();
    });
}

}  // namespace

void ConnectCommands(QWidget& window, const Controls& controls, const MenuItems& menus,
                     const CommandTargets& targets) {
    ConnectControls(window, controls, targets);
    ConnectMenus(window, controls, menus, targets);
}

// Buttons and menu items take the same two flags from state.Zoom, so they never disagree.
void ShowZoomEnds(const ViewerState& state, const Controls& controls, const MenuItems& menus) {
    controls.cmd_ZoomIn->setEnabled(state.Zoom.ZoomInVisible);
    controls.cmd_ZoomOut->setEnabled(state.Zoom.ZoomOutVisible);
    menus.mnu_zoomIn->setEnabled(state.Zoom.ZoomInVisible);
    menus.mnu_ZoomOut->setEnabled(state.Zoom.ZoomOutVisible);
}

}  // namespace quorvel::viewer::app
