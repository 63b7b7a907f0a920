/*
 * Builds the window's Program, Configuration and "?" menus as children of the window and returns
 * pointers to the menus and to the actions the window changes later. Each menu is made by NewMenu
 * and each item by captions.NewItem, so captions holds every captioned control. Each item's
 * triggered signal is wired to the matching MenuCommands function, with the window as the
 * connection's context.
 */
#include "manager/app/window_menus.h"

#include <QAction>
#include <QMenu>

#include "manager/app/captioned_controls.h"

namespace quorvel::manager::app {

namespace {

// The menu is parented to parent, so Qt deletes it with its parent. Its object name is set before
// captions.Add sees it. It is not added to any menu or menu bar here.
QMenu* NewMenu(QWidget& parent, const char* name, CaptionedControls& captions) {
    auto* menu = new QMenu(&parent);
    menu->setObjectName(QString::fromLatin1(name));
    captions.Add(*menu);
    return menu;
}

}  // namespace

WindowMenus BuildMenus(QWidget& window, CaptionedControls& captions, const MenuCommands& commands) {
    WindowMenus menus{};
    menus.program = NewMenu(window, "mnu_program", captions);
    // Using window as the context object means Qt drops the connection when the window is
    // destroyed. The std::function is copied into the connection, so commands need not outlive
    // this call.
    QObject::connect(captions.NewItem(*menus.program, "mnu_deQuorvel"), &QAction::triggered,
                     &window, commands.showStateMap);
    QObject::connect(captions.NewItem(*menus.program, "mnu_OtherAddons"), &QAction::triggered,
                     &window, commands.showAddons);
    menus.undoSave = captions.NewItem(*menus.program, "mnu_UndoSave");
    // Undo starts disabled. Nothing in this function enables it, so the window must do that
    // through menus.undoSave.
    menus.undoSave->setEnabled(false);
    QObject::connect(menus.undoSave, &QAction::triggered, &window, commands.undoSave);
    menus.program->addSeparator()->setObjectName(QStringLiteral("mnu_sep1"));
    QObject::connect(captions.NewItem(*menus.program, "mnu_end"), &QAction::triggered, &window,
                     commands.end);

    menus.config = NewMenu(window, "mnu_Config", captions);
    // Parenting to config and then calling addMenu makes Language a submenu of Configuration
    // rather than a top-level menu.
    QMenu* language = NewMenu(*menus.config, "mnu_Language", captions);
    menus.config->addMenu(language);
    menus.langDe = captions.NewItem(*language, "mnu_Lang_de");
    menus.langEn = captions.NewItem(*language, "mnu_Lang_en");
    // Two separate marks: loading the settings sets one and clears neither.
    menus.langDe->setCheckable(true);
    menus.langEn->setCheckable(true);
    // The lambda captures its own copy of chooseLanguage. The string literal it passes has static
    // storage, so the pointer stays valid.
    QObject::connect(menus.langDe, &QAction::triggered, &window,
                     [choose = commands.chooseLanguage] { choose("de"); });
    QObject::connect(menus.langEn, &QAction::triggered, &window,
                     [choose = commands.chooseLanguage] { choose("en"); });

    menus.info = NewMenu(window, "mnu_info", captions);
    // The title "?" is set directly, after the menu has gone through captions.
    menus.info->setTitle(QStringLiteral("?"));
    QObject::connect(captions.NewItem(*menus.info, "mnu_about"), &QAction::triggered, &window,
                     commands.showAbout);
    return menus;
}

}  // namespace quorvel::manager::app
