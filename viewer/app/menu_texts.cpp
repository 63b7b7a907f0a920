/*
 * Turns the menu captions held in ViewerState into the texts for menu items and tool-button
 * tooltips. A fixed table of controls that belong to no layer is joined with each layer's item and
 * optional button. The joined list is sorted so all items come before all tooltips, each group by
 * caption place, and it is built once and kept. Each control's text is converted from its place's
 * caption, using the built-in caption when it is blank.
 */
#include "viewer/app/menu_texts.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "viewer/app/layer_controls.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/text/menu_captions.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// One control to caption: its objectName, the caption place it reads its text from, and whether
// that text is its tooltip rather than its caption.
struct Captioned {
    const char* control;
    int place;
    bool toolTip;
};

// The items and buttons that are no layer's.
constexpr Captioned kOthers[] = {
    {"mnu_main", 1, false},     {"mnu_chooseCountry", 2, false}, {"mnu_End", 3, false},
    {"mnu_config", 4, false},   {"mnu_language", 5, false},      {"mnu_de", 6, false},
    {"mnu_en", 7, false},       {"mnu_Zoom", 8, false},          {"mnu_zoomIn", 9, false},
    {"mnu_ZoomOut", 10, false}, {"mnu_View", 11, false},         {"mnu_clearAll", 17, false},
    {"mnu_legend", 18, false},  {"mnu_Info", 19, false},         {"mnu_FSConect", 20, false},
    {"cmd_ZoomIn", 9, true},    {"cmd_ZoomOut", 10, true},       {"cmd_ClearAll", 17, true},
    {"cmdFSConnect", 20, true},
};

// The menu items by place, then the buttons' tooltips by place.
std::vector<Captioned> InApplyingOrder() {
    std::vector<Captioned> controls(std::begin(kOthers), std::end(kOthers));
    for (const LayerRow& row : kLayerRows) {
        // A place of 0 marks a layer whose controls take no caption from the database.
        if (row.Item.CaptionPlace == 0) {
            continue;
        }
        const LayerControl& control = ControlOf(row.Id);
        controls.push_back({control.ItemName, row.Item.CaptionPlace, false});
        if (control.ButtonName != nullptr) {
            controls.push_back({control.ButtonName, row.Item.CaptionPlace, true});
        }
    }
    // Stable, so controls sharing a kind and place keep the order they were added in; false sorts
    // before true, which puts every item ahead of every tooltip.
    std::ranges::stable_sort(controls, [](const Captioned& a, const Captioned& b) {
        return std::tie(a.toolTip, a.place) < std::tie(b.toolTip, b.place);
    });
    return controls;
}

}  // namespace

std::vector<MenuText> MenuCaptionTexts(const ViewerState& state) {
    // Built on the first call and reused by every later call.
    static const std::vector<Captioned> kControls = InApplyingOrder();
    std::vector<MenuText> texts;
    for (const Captioned& control : kControls) {
        auto text = MenuCaptionText(state.MenuCaptions[static_cast<std::size_t>(control.place)],
                                    state.DecimalSeparator);
        // A caption that can't be made into text ends the list here, so the controls after it get
        // no entry and keep what they show.
        if (!text) {
            return texts;
        }
        // A blank item or tooltip can't be found: the package's own text.
        if (text->empty()) {
            *text = BuiltInMenuCaption(static_cast<std::size_t>(control.place), state.Language);
        }
        texts.push_back({control.control, control.toolTip, std::move(*text)});
    }
    return texts;
}

}  // namespace quorvel::viewer::app
