/*
 * Shows the chosen language and the database's captions on the window. ShowLanguage sets the check
 * marks and state.Language, and then the texts the window owns. ApplyMenuCaptions walks
 * MenuCaptionTexts(state) and finds each entry's control by objectName in flat lists of every
 * menu-bar action and tool-bar button. It then sets either a button's tooltip or an item's text.
 */
#include "viewer/app/window_language.h"

#include <algorithm>
#include <vector>

#include "qtshared/qt_text.h"
#include "viewer/app/key_notice.h"
#include "viewer/app/menu_texts.h"
#include "viewer/core/text/pointer_captions.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// Every item of the menu bar, a submenu by its menu action.
std::vector<QAction*> MenuBarItems(const MenuItems& m) {
    // Submenus enter as their menu actions, which BuildMenus names like the submenu, so a caption
    // aimed at a submenu becomes its title.
    std::vector<QAction*> items{m.mnu_main->menuAction(),
                                m.mnu_chooseCountry,
                                m.mnu_FSConect,
                                m.mnu_End,
                                m.mnu_config->menuAction(),
                                m.mnu_language->menuAction(),
                                m.mnu_de,
                                m.mnu_en,
                                m.mnu_Zoom->menuAction(),
                                m.mnu_zoomIn,
                                m.mnu_ZoomOut,
                                m.mnu_View->menuAction(),
                                m.mnu_clearAll,
                                m.mnu_FollowAircraft,
                                m.mnu_ClearTrail,
                                m.mnu_hilfe->menuAction(),
                                m.mnu_legend,
                                m.mnu_Info};
    // The layer items come after the fixed ones; the order matters only when names repeat, since
    // Named returns the first match.
    for (const LayerMenuItem& layer : m.LayerItems) {
        items.push_back(layer.Item);
    }
    return items;
}

// Every button of the tool bar.
std::vector<QToolButton*> ToolBarButtons(const Controls& c) {
    std::vector<QToolButton*> buttons{c.cmd_ZoomIn,   c.cmd_ZoomOut,  c.cmd_Roads,
                                      c.cmd_ClearAll, c.cmdFSConnect, c.cmd_FollowAircraft};
    for (const LayerToolButton& layer : c.LayerButtons) {
        buttons.push_back(layer.Button);
    }
    return buttons;
}

// The control of that objectName, or nullptr.
template <typename Control>
Control* Named(const std::vector<Control*>& controls, const char* name) {
    // A linear search that returns the first match; a name not found gives nullptr, and the caller
    // then skips that text.
    const auto found = std::ranges::find_if(
        controls, [name](const Control* control) { return control->objectName() == name; });
    return found == controls.end() ? nullptr : *found;
}

}  // namespace

void ShowLanguage(ViewerState& state, const Controls& controls, const MenuItems& menus,
                  Language language) {
    // Both flags are set from the one value, so exactly one of the two items is checked for German
    // or English.
    menus.mnu_de->setChecked(language == Language::German);
    menus.mnu_en->setChecked(language == Language::English);
    state.Language = language;
    ApplyOwnCaptions(menus, language);
    // A button added to the design has its item's caption as tooltip.
    for (const LayerToolButton& layer : controls.LayerButtons) {
        // CaptionPlace 0 marks a layer added to the design; the designed layers get their tooltips
        // from the database through ApplyMenuCaptions.
        if (layer.Row->Item.CaptionPlace == 0) {
            layer.Button->setToolTip(OwnCaption(layer.Row->Item, language));
        }
    }
    // Reads the item's text, so this has to come after ApplyOwnCaptions above; in English it gives
    // "Follow Aircraft (F)".
    controls.cmd_FollowAircraft->setToolTip(menus.mnu_FollowAircraft->text() + " (F)");
    controls.lblKeyNotice->setText(KeyNoticeText(language));
    controls.Label10->setText(ToQString(NavigationNotice(language)));
    controls.Label3->setText(ToQString(LatitudeCaption(language)));
    controls.Label5->setText(ToQString(LongitudeCaption(language)));
}

void ApplyMenuCaptions(const ViewerState& state, const Controls& controls, const MenuItems& menus) {
    const std::vector<QAction*> items = MenuBarItems(menus);
    const std::vector<QToolButton*> buttons = ToolBarButtons(controls);
    // Each text goes either to a button as a tooltip or to a menu item as a caption: a tooltip
    // text that names only a menu item is dropped, and so is a caption that names only a button.
    for (const MenuText& text : MenuCaptionTexts(state)) {
        if (text.ToolTip) {
            if (QToolButton* button = Named(buttons, text.Control)) {
                button->setToolTip(ToQString(text.Text));
            }
        } else if (QAction* item = Named(items, text.Control)) {
            item->setText(ToQString(text.Text));
        }
    }
}

}  // namespace quorvel::viewer::app
