#pragma once
// The menu bar of the window Main with its built-in captions. Every submenu
// and item carries its name as objectName (a submenu's menu action too, so
// that its caption is found like an item's).

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "viewer/core/language.h"
#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer::app {

// A layer's item in the View menu (layer_table.h), checked while the layer
// is on.
struct LayerMenuItem {
    const LayerRow* Row = nullptr;
    QAction* Item = nullptr;
};

struct MenuItems {
    QMenu* mnu_main = nullptr;
    QAction* mnu_chooseCountry = nullptr;
    QAction* mnu_FSConect = nullptr;
    QAction* mnu_End = nullptr;
    QMenu* mnu_config = nullptr;
    QMenu* mnu_language = nullptr;
    QAction* mnu_de = nullptr;
    QAction* mnu_en = nullptr;
    QMenu* mnu_Zoom = nullptr;
    QAction* mnu_zoomIn = nullptr;
    QAction* mnu_ZoomOut = nullptr;
    QMenu* mnu_View = nullptr;
    // mnu_ViewGrid, mnu_ViewTerrain, ... in table order: the designed ones
    // before mnu_clearAll, those added to the design after it.
    std::vector<LayerMenuItem> LayerItems;
    QAction* mnu_clearAll = nullptr;
    // Added to the designed menu, after its items: their captions are the
    // window's own, not the database's (ApplyOwnCaptions).
    QAction* mnu_FollowAircraft = nullptr;
    QAction* mnu_ClearTrail = nullptr;
    QMenu* mnu_hilfe = nullptr;
    QAction* mnu_legend = nullptr;
    QAction* mnu_Info = nullptr;
};

// Builds the menus on bar, which keeps the platform's font, not the window's.
MenuItems BuildMenus(QMenuBar* bar);

// The captions of the items added to the design, in the language chosen.
void ApplyOwnCaptions(const MenuItems& menus, Language language);

}  // namespace quorvel::viewer::app
