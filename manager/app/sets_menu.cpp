#include "manager/app/sets_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <iterator>
#include <optional>
#include <utility>

#include "manager/app/captioned_controls.h"
#include "manager/app/set_questions.h"
#include "manager/app/sets_dialog.h"
#include "manager/core/set_texts.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// A set's name as a menu shows it: an ampersand is no mnemonic there.
QString MenuText(const std::string& name) {
    return ToQString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A stored set's tooltip: what it holds, the states and add-ons apart.
QString Content(const ScenerySet& set, bool german) {
    const SetSwitches held = HeldBy(set);
    return ToQString(SetContentText(set.on, held, AreaKind::State, german) + "\n" +
                     SetContentText(set.on, held, AreaKind::Addon, german));
}

}  // namespace

SetsMenu::SetsMenu(QMenuBar& bar, const ManagerState& state, QWidget& owner,
                   std::function<bool()> statesPageShown, CaptionedControls& captions)
    : QObject(&owner),
      menu_(new QMenu(&bar)),
      state_(state),
      owner_(owner),
      statesPageShown_(std::move(statesPageShown)) {
    menu_->setObjectName(QStringLiteral("mnu_Sets"));
    captions.Add(*menu_);
    bar.addMenu(menu_);
    // In the order of BuiltInSets.
    const char* const builtInItems[] = {"mnu_SetAllOn",     "mnu_SetAllOff",   "mnu_SetStatesOn",
                                        "mnu_SetStatesOff", "mnu_SetAddonsOn", "mnu_SetAddonsOff"};
    for (std::size_t i = 0; i < std::size(builtInItems); ++i) {
        connect(captions.NewItem(*menu_, builtInItems[i]), &QAction::triggered, this, [this, i] {
            const ScenerySet english = BuiltInSets(false)[i];
            emit applyRequested(
                {english.name, BuiltInSets(true)[i].name, english.on, HeldBy(english)});
        });
    }
    menu_->addSeparator()->setObjectName(QStringLiteral("mnu_SetsStored"));
    storedEnd_ = menu_->addSeparator();
    storedEnd_->setObjectName(QStringLiteral("mnu_SetsEnd"));
    connect(captions.NewItem(*menu_, "mnu_SetSave"), &QAction::triggered, this,
            &SetsMenu::SaveCurrent);
    connect(captions.NewItem(*menu_, "mnu_SetManage"), &QAction::triggered, this,
            &SetsMenu::Manage);
    connect(menu_, &QMenu::aboutToShow, this, &SetsMenu::FillMenu);
}

// The stored sets between the two separators, as config.ini holds them now.
void SetsMenu::FillMenu() {
    for (QAction* item : menu_->actions()) {
        if (item->property("storedSet").isValid()) {
            menu_->removeAction(item);
            item->deleteLater();
        }
    }
    for (const ScenerySet& set : ReadScenerySets(state_)) {
        auto* item = new QAction(MenuText(set.name), menu_);
        item->setObjectName(QStringLiteral("mnu_Set_") + ToQString(set.name));
        item->setProperty("storedSet", true);
        item->setToolTip(Content(set, German()));
        menu_->insertAction(storedEnd_, item);
        connect(item, &QAction::triggered, this, [this, set] {
            emit applyRequested({set.name, set.name, set.on, HeldBy(set)});
        });
    }
}

void SetsMenu::SaveCurrent() {
    const bool german = German();
    const auto name = AskSetName(
        owner_, state_, german,
        InLanguage(german, "Save switches as set", "Schalter als Set speichern"), {}, std::nullopt);
    // From the state map page, the states alone: a user who keeps a set of
    // the package's states does not expect it to switch other add-ons.
    const SetSwitches held = statesPageShown_() ? StatesOnly() : EveryArea();
    if (name && !StoreScenerySet(state_, {*name, CurrentSwitches(state_), held}).ok()) {
        TellSetsRefused(owner_, german);
    }
}

void SetsMenu::Manage() {
    SetsDialog dialog(state_, owner_);
    connect(&dialog, &SetsDialog::applyRequested, this, &SetsMenu::applyRequested);
    dialog.exec();
}

}  // namespace quorvel::manager::app
