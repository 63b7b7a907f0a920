/*
 * Builds the menu bar from helpers that create each submenu, item and separator and give it an
 * objectName, which window_language uses to match captions. The View menu's layer items come from
 * kLayerRows in two passes around mnu_clearAll. BuildMenus ends the View menu by calling
 * ApplyOwnCaptions in English, so that the added items have text before any language is chosen.
 */
#include "viewer/app/window_menus.h"

#include <QApplication>

#include "viewer/app/layer_controls.h"

namespace quorvel::viewer::app {
namespace {

QMenu* Submenu(QWidget* parent, const char* name, const QString& caption) {
    QMenu* menu = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        menu = bar->addMenu(caption);
    } else {
        // Any parent that is not a menu bar is taken to be a QMenu; static_cast does not check
        // this.
        menu = static_cast<QMenu*>(parent)->addMenu(caption);
    }
    menu->setObjectName(name);
    // The menu action gets the same name, so MenuBarItems and Named can find a submenu's caption
    // like an item's.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* Item(QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

void Separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(name);
}

}  // namespace

MenuItems BuildMenus(QMenuBar* bar) {
    // The bold font is the controls'; the menu bar keeps the platform's, as
    // the manager's does. Every property set, so that none is taken from the
    // window.
    QFont menuFont = QApplication::font(bar);
    // Marking every property as resolved keeps the bar from inheriting the window's font
    // properties.
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(menuFont);
    MenuItems m;
    m.mnu_main = Submenu(bar, "mnu_main", "Programm");
    m.mnu_chooseCountry = Item(m.mnu_main, "mnu_chooseCountry", "Land auswählen");
    // Disabled from the start.
    m.mnu_chooseCountry->setEnabled(false);
    m.mnu_FSConect = Item(m.mnu_main, "mnu_FSConect", "Connect to FS2004");
    Separator(m.mnu_main, "mnu_Sep2");
    m.mnu_End = Item(m.mnu_main, "mnu_End", "End");

    m.mnu_config = Submenu(bar, "mnu_config", "Einstellungen");
    m.mnu_language = Submenu(m.mnu_config, "mnu_language", "Sprache");
    m.mnu_de = Item(m.mnu_language, "mnu_de", "Deutsch", true);
    m.mnu_en = Item(m.mnu_language, "mnu_en", "English", true);

    m.mnu_Zoom = Submenu(bar, "mnu_Zoom", "Zoom");
    m.mnu_zoomIn = Item(m.mnu_Zoom, "mnu_zoomIn", "Zoom In");
    m.mnu_ZoomOut = Item(m.mnu_Zoom, "mnu_ZoomOut", "Zoom Out");

    m.mnu_View = Submenu(bar, "mnu_View", "View");
    // Called twice. With true, it adds the rows whose CaptionPlace is non-zero, with their
    // built-in captions. With false, it adds the rest with empty text, which ApplyOwnCaptions
    // fills in. Each entry keeps a pointer to its row in kLayerRows.
    const auto layerItems = [&m](bool designed) {
        for (const LayerRow& row : kLayerRows) {
            if ((row.Item.CaptionPlace != 0) == designed) {
                m.LayerItems.push_back({&row, Item(m.mnu_View, ControlOf(row.Id).ItemName,
                                                   designed ? row.Item.BuiltIn : "", true)});
            }
        }
    };
    layerItems(true);
    Separator(m.mnu_View, "mnu_Sep1");
    m.mnu_clearAll = Item(m.mnu_View, "mnu_clearAll", "Auswahl löschen");
    Separator(m.mnu_View, "mnu_Sep4");
    layerItems(false);
    Separator(m.mnu_View, "mnu_Sep5");
    m.mnu_FollowAircraft = Item(m.mnu_View, "mnu_FollowAircraft", QString(), true);
    m.mnu_ClearTrail = Item(m.mnu_View, "mnu_ClearTrail", QString());
    // Needs LayerItems and both added items to exist; ShowLanguage calls it again when the
    // language changes.
    ApplyOwnCaptions(m, Language::English);

    m.mnu_hilfe = Submenu(bar, "mnu_hilfe", "?");
    m.mnu_legend = Item(m.mnu_hilfe, "mnu_legend", "Legende", true);
    Separator(m.mnu_hilfe, "mnu_Sep3");
    m.mnu_Info = Item(m.mnu_hilfe, "mnu_Info", "Info");
    return m;
}

void ApplyOwnCaptions(const MenuItems& menus, Language language) {
    const bool german = language == Language::German;
    for (const LayerMenuItem& layer : menus.LayerItems) {
        // Only the layers added to the design; the designed ones keep the captions
        // ApplyMenuCaptions gives them.
        if (layer.Row->Item.CaptionPlace == 0) {
            layer.Item->setText(OwnCaption(layer.Row->Item, language));
        }
    }
    menus.mnu_FollowAircraft->setText(german ? "Flugzeug folgen" : "Follow Aircraft");
    menus.mnu_ClearTrail->setText(german ? "Flugspur löschen" : "Clear Trail");
}

}  // namespace quorvel::viewer::app
