#pragma once
// The menu of scenery sets (mnu_Sets): apply the built-in "All on" or "All
// off" (of all areas, of the states alone or of the other add-ons alone) or
// a stored set, save the current switches as a named set, or open the dialog
// that renames or deletes stored sets (sets_dialog.h). The sets live in
// config.ini (manager/core/scenery_sets.h); the menu reads them each time it
// opens. Everything is reached by keyboard: Alt+S opens the menu, its items
// and the dialogs' buttons carry mnemonics.

#include <QObject>
#include <functional>

#include "manager/app/set_to_apply.h"
#include "manager/core/manager_state.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quorvel::manager::app {

class CaptionedControls;

class SetsMenu : public QObject {
    Q_OBJECT
  public:
    // Adds the menu to bar and keeps its captioned controls in captions;
    // owner is the dialogs' parent. statesPageShown tells whether a set saved
    // now is made from the state map page, and so holds the 16 states alone.
    SetsMenu(QMenuBar& bar, const ManagerState& state, QWidget& owner,
             std::function<bool()> statesPageShown, CaptionedControls& captions);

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
    // The separator after the stored sets (mnu_SetsEnd).
    QAction* storedEnd_ = nullptr;
    const ManagerState& state_;
    QWidget& owner_;
    std::function<bool()> statesPageShown_;
};

}  // namespace quorvel::manager::app
