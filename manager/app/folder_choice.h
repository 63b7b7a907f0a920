#pragma once
// The folder buttons of the add-on page: the browser opens at the folder
// stored, or where that is gone at the nearest folder above it that is
// there, titled in the window's language. A folder chosen is stored and all
// settings reloaded, also after a refused write; on cancel the settings are
// reloaded alone, which drops what was typed into the boxes by hand.

#include <cstddef>

#include "manager/app/manager_environment.h"
#include "manager/core/manager_state.h"
#include "settings/settings.h"

class QLineEdit;
class QWidget;

namespace quorvel::manager::app {

// An add-on's folder (area: its catalogue row): the browser warns of a
// folder without the add-on's files; the one chosen goes into box as its
// scenery folder and is stored from there. Gives the write's result (Ok on
// cancel).
settings::WriteResult ChooseAddonFolder(ManagerState& state, std::size_t area, QLineEdit& box,
                                        const ManagerEnvironment& environment, QWidget& owner);

// The package's own folder, stored as chosen.
settings::WriteResult ChooseProductFolder(ManagerState& state,
                                          const ManagerEnvironment& environment, QWidget& owner);

}  // namespace quorvel::manager::app
