#pragma once
// The viewer's settings read from config.ini at start-up, besides the view
// (view_memory.h): the cipher's key, the stored language, whether the
// start-up's box is to be shown, every layer's kept switch and the flight
// plan's file.

#include <string>
#include <string_view>

#include "viewer/core/layers/layer_switches.h"

namespace quorvel::viewer {

struct ViewerSettings {
    std::string CipherKey;        // "" when none is kept: the obstacles stay hidden
    std::string StoredLanguage;   // as stored; LanguageAtStart (language.h) reads it
    bool HideStartUpBox = false;  // the box's "Don't show again" was chosen
    // Each layer's switch where its row keeps it (layer_table.h): on only
    // where "1" is stored; a missing or other text is off.
    LayerSwitches KeptLayers;
    std::string PlanFile;  // the flight plan open at the last exit; "" for none
};

// Reads them from configFile ("" for config.ini beside the program).
ViewerSettings LoadSettings(std::string_view configFile = {});

}  // namespace quorvel::viewer
