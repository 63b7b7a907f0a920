#pragma once
// The menu of scenery sets (mnu_Sets) and its two dialogs: apply the built-in
// "All on" or "All off" (of all areas, of the states alone or of the other
// add-ons alone) or a stored set, save the current switches as a named
// set, rename or delete stored sets. The sets live in config.ini
// (manager/core/scenery_sets.h); the menu reads them each time it opens.
// Everything is reached by keyboard: Alt+S opens the menu, its items and the
// dialogs' buttons carry mnemonics.

#include <QObject>
#include <functional>
#include <string>

#include "manager/core/manager_state.h"
#include "manager/core/scenery_sets.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace quorvel::manager::app {

// A set to apply, named in both languages (the built-in ones differ); it
// changes only the areas it holds.
struct SetToApply {
    std::string english;
    std::string german;
    SetSwitches on;
    SetSwitches held;
};

class SetsMenu : public QObject {
    Q_OBJECT
  public:
    // Adds the menu to bar; owner is the dialogs' parent. statesPageShown
    // tells whether a set saved now is made from the state map page, and so
    // holds the 16 states alone.
    SetsMenu(QMenuBar& bar, const ManagerState& state, QWidget& owner,
             std::function<bool()> statesPageShown);

    // Opens the dialog of stored sets (mnu_SetManage).
    void Manage();
    // Asks for a name and stores the current switches under it (mnu_SetSave).
    void SaveCurrent();

  signals:
    void applyRequested(const SetToApply& set);

  private:
    void FillMenu();
    bool German() const { return IsGerman(state_); }

    QMenu* menu_;
    const ManagerState& state_;
    QWidget& owner_;
    std::function<bool()> statesPageShown_;
};

}  // namespace quorvel::manager::app
