#pragma once
// The choices the viewer keeps in config.ini as they are made. Each is
// written at once; a refused write leaves the choice in force for the run,
// and the window tells the user (refused_choice.h). FollowAircraft is the
// view's: view_memory.h writes it.

#include <string_view>

#include "settings/settings.h"
#include "viewer/core/language.h"
#include "viewer/core/layers/layer_switches.h"

namespace quorvel::viewer {

// The layer's switch in layers, "1" or "0", where its row keeps it.
settings::WriteResult KeepLayer(const LayerSwitches& layers, Layer layer,
                                std::string_view configFile = {});

// The language of the menus and the legend (LanguageSetting's text).
settings::WriteResult KeepLanguage(Language language, std::string_view configFile = {});

// The start-up's box is not to be shown again.
settings::WriteResult KeepStartUpBoxHidden(std::string_view configFile = {});

// The flight plan's file (UTF-8 path), reopened at the next start; "" for
// none.
settings::WriteResult KeepPlanFile(std::string_view planFile, std::string_view configFile = {});

}  // namespace quorvel::viewer
