#pragma once
// The pictures that show each area's flag: a state's map picture and every
// area's indicator, read from the Images folder.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "manager/app/window_controls.h"
#include "manager/core/manager_state.h"

namespace quorvel::manager::app {

// Map picture and indicator of every area from its flag, as the next save
// follows it: only 1 shows the area as on, so a hand-edited 2 shows as off.
// A picture file that can't be read gives way to the built-in picture of the
// same state, so the map stays true; the files that couldn't be read are
// returned, each once.
std::vector<std::string> RefreshAreaPictures(const ManagerState& state,
                                             const AreaWidgetTable& areas,
                                             std::string_view imagesFolder);

// The map picture (states only) and the indicator of one area, shown on or
// off, as RefreshAreaPictures shows them.
std::vector<std::string> ShowAreaPictures(const AreaWidgets& controls,
                                          std::string_view imagesFolder, std::size_t area, bool on);

// The picture of a state's map or an indicator for the area shown on or off.
std::string MapPictureFile(std::string_view imagesFolder, std::size_t area, bool on);
std::string IndicatorFile(std::string_view imagesFolder, bool on);

}  // namespace quorvel::manager::app
