#include "manager/app/window_menus.h"

#include <QAction>
#include <QMenu>

#include "manager/app/captioned_controls.h"

namespace quorvel::manager::app {

namespace {

QAction* NewItem(QMenu& menu, const char* name, CaptionedControls& captions) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    captions.Add(*item);
    return item;
}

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
    QObject::connect(NewItem(*menus.program, "mnu_deQuorvel", captions), &QAction::triggered,
                     &window, commands.showStateMap);
    QObject::connect(NewItem(*menus.program, "mnu_OtherAddons", captions), &QAction::triggered,
                     &window, commands.showAddons);
    menus.undoSave = NewItem(*menus.program, "mnu_UndoSave", captions);
    menus.undoSave->setEnabled(false);
    QObject::connect(menus.undoSave, &QAction::triggered, &window, commands.undoSave);
    menus.program->addSeparator()->setObjectName(QStringLiteral("mnu_sep1"));
    QObject::connect(NewItem(*menus.program, "mnu_end", captions), &QAction::triggered, &window,
                     commands.end);

    menus.config = NewMenu(window, "mnu_Config", captions);
    QMenu* language = NewMenu(*menus.config, "mnu_Language", captions);
    menus.config->addMenu(language);
    menus.langDe = NewItem(*language, "mnu_Lang_de", captions);
    menus.langEn = NewItem(*language, "mnu_Lang_en", captions);
    // Two separate marks: loading the settings sets one and clears neither.
    menus.langDe->setCheckable(true);
    menus.langEn->setCheckable(true);
    QObject::connect(menus.langDe, &QAction::triggered, &window,
                     [choose = commands.chooseLanguage] { choose("de"); });
    QObject::connect(menus.langEn, &QAction::triggered, &window,
                     [choose = commands.chooseLanguage] { choose("en"); });

    menus.info = NewMenu(window, "mnu_info", captions);
    menus.info->setTitle(QStringLiteral("?"));
    QObject::connect(NewItem(*menus.info, "mnu_about", captions), &QAction::triggered, &window,
                     commands.showAbout);
    return menus;
}

}  // namespace quorvel::manager::app
