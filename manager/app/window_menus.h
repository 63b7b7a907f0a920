#pragma once
// The window's own menus: Program (mnu_program: the state map, the other
// add-ons, Undo the last save, a separator, End), Configuration
// (mnu_Config) with Language (mnu_Language: German and English, each with a
// check mark of its own) and "?" (mnu_info: About). The window puts them
// into its menu bar in that order, with the menu of sets (sets_menu.h) after
// Program.

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace quorvel::manager::app {

class CaptionedControls;

struct MenuCommands {
    std::function<void()> showStateMap;                    // mnu_deQuorvel
    std::function<void()> showAddons;                      // mnu_OtherAddons
    std::function<void()> undoSave;                        // mnu_UndoSave
    std::function<void()> end;                             // mnu_end
    std::function<void(const char* code)> chooseLanguage;  // mnu_Lang_de, mnu_Lang_en
    std::function<void()> showAbout;                       // mnu_about
};

struct WindowMenus {
    QMenu* program;
    QMenu* config;
    QMenu* info;
    QAction* undoSave;  // disabled until the first save
    QAction* langDe;
    QAction* langEn;
};

// Builds the menus on window, not yet in its menu bar; their captioned
// controls are kept in captions.
WindowMenus BuildMenus(QWidget& window, CaptionedControls& captions, const MenuCommands& commands);

}  // namespace quorvel::manager::app
