#pragma once
// A small mark beside each area's indicator, shown where the scenery files on
// disk disagree with the area's flag, with what was found as its tooltip.

#include <array>
#include <cstdint>

#include "manager/app/window_controls.h"
#include "manager/core/catalogue.h"
#include "manager/core/disk_state.h"

class QLabel;
class QWidget;

namespace quorvel::manager::app {

// A mark's looks: a white "!" on a round red-orange ground.
void StyleDiskMark(QLabel& mark);

// Places the hidden marks of the states on statePage and of the add-ons on
// addonPage (DiskMark + the area's key), and keeps each in its row of areas.
void PlaceDiskMarks(QWidget& statePage, QWidget& addonPage, AreaWidgetTable& areas);

// The flags as they were when the disk was looked at: a mark tells of that
// look until the next one, whatever was clicked since.
using CheckedFlags = std::array<std::int16_t, kAreaCount>;

// Shows or hides every area's mark and words its tooltip, in German when
// german.
void ShowDiskMarks(const CheckedFlags& flags, const SceneryOnDisk& disk, bool german,
                   const AreaWidgetTable& areas);

}  // namespace quorvel::manager::app
