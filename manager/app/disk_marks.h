#pragma once
// A small mark beside each area's indicator, shown where the scenery files on
// disk disagree with the area's flag, with what was found as its tooltip.

#include "manager/core/disk_state.h"
#include "manager/core/manager_state.h"

class QWidget;

namespace quorvel::manager {

// Places the hidden marks of the states on statePage and of the add-ons on
// addonPage.
void PlaceDiskMarks(QWidget& statePage, QWidget& addonPage);

// Shows or hides every area's mark and words its tooltip in the language of
// state.
void ShowDiskMarks(const ManagerState& state, const SceneryOnDisk& disk, QWidget& window);

}  // namespace quorvel::manager
