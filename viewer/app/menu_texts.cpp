#include "viewer/app/menu_texts.h"

#include "viewer/core/menu_captions.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

const char* const kMenuItemOfPlace[21] = {
    nullptr,
    "mnu_main",
    "mnu_chooseCountry",
    "mnu_End",
    "mnu_config",
    "mnu_language",
    "mnu_de",
    "mnu_en",
    "mnu_Zoom",
    "mnu_zoomIn",
    "mnu_ZoomOut",
    "mnu_View",
    "mnu_ViewGrid",
    "mnu_ViewTerrain",
    "mnu_ViewCity",
    "mnu_view_airfields",
    "mnu_ViewObjects",
    "mnu_clearAll",
    "mnu_legend",
    "mnu_Info",
    "mnu_FSConect",
};

namespace {

struct ToolTipOf {
    const char* button;
    int place;
};

constexpr ToolTipOf kToolTips[] = {
    {"cmd_ZoomIn", 9},       {"cmd_ZoomOut", 10},  {"cmd_ViewGrid", 12},
    {"cmd_ViewTerrain", 13}, {"cmd_SetCity", 14},  {"cmd_SetAirport", 15},
    {"cmd_SetObjects", 16},  {"cmd_ClearAll", 17}, {"cmdFSConnect", 20},
};

std::optional<std::string> PlaceText(const ViewerState& state, int place) {
    return MenuCaptionText(state.MenuCaptions[static_cast<std::size_t>(place)],
                           state.DecimalSeparator);
}

}  // namespace

std::vector<MenuText> MenuCaptionTexts(const ViewerState& state) {
    std::vector<MenuText> texts;
    for (int place = 1; place <= 20; ++place) {
        auto text = PlaceText(state, place);
        if (!text) {
            return texts;
        }
        texts.push_back({kMenuItemOfPlace[place], false, std::move(*text)});
    }
    for (const ToolTipOf& tip : kToolTips) {
        auto text = PlaceText(state, tip.place);
        if (!text) {
            return texts;
        }
        texts.push_back({tip.button, true, std::move(*text)});
    }
    return texts;
}

}  // namespace quorvel::viewer::app
