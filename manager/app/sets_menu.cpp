#include "manager/app/sets_menu.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "manager/core/set_texts.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

QString In(bool german, const char* english, const char* germanText) {
    return german ? QString::fromUtf8(germanText) : QString::fromUtf8(english);
}

// A set's name as a menu shows it: an ampersand is no mnemonic there.
QString MenuText(const std::string& name) {
    return ToQString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QAction* NewItem(QMenu& menu, const char* name) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The areas a set switches on, for the dialog's line under its list.
QString AreasOn(const SetSwitches& on, bool german) {
    QStringList names;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (on[area]) {
            names << ToQString(AreaCatalogue[area].name);
        }
    }
    const QString list = names.isEmpty() ? In(german, "none", "keiner") : names.join(", ");
    return In(german, "Switched on: ", "Eingeschaltet: ") + list;
}

// A stored set's tooltip: what it holds, the states and add-ons apart.
QString Content(const ScenerySet& set, bool german) {
    const SetSwitches held = HeldBy(set);
    return ToQString(SetContentText(set.on, held, AreaKind::State, german) + "\n" +
                     SetContentText(set.on, held, AreaKind::Addon, german));
}

bool Ask(QWidget& owner, const QString& question, bool german, const char* name) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvel Manager"), question,
                    QMessageBox::Yes | QMessageBox::No, &owner);
    box.setObjectName(QString::fromLatin1(name));
    box.button(QMessageBox::Yes)->setText(In(german, "&Yes", "&Ja"));
    box.button(QMessageBox::No)->setText(In(german, "&No", "&Nein"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Tell(QWidget& owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvel Manager"), text, QMessageBox::Ok,
                    &owner);
    box.setObjectName(QStringLiteral("SetProblem"));
    box.exec();
}

// Asks for a set's name until it is one a set may have; nothing on cancel.
// A name taken already is offered for replacing when replacing.
std::optional<std::string> AskName(QWidget& owner, const ManagerState& state, bool german,
                                   const QString& title, const QString& start,
                                   std::optional<std::string> renaming) {
    QString text = start;
    for (;;) {
        QInputDialog dialog(&owner);
        dialog.setObjectName(QStringLiteral("SetNameDialog"));
        dialog.setWindowTitle(title);
        dialog.setLabelText(In(german, "Name of the set:", "Name des Sets:"));
        dialog.setOkButtonText(In(german, "OK", "OK"));
        dialog.setCancelButtonText(In(german, "Cancel", "Abbrechen"));
        dialog.setTextValue(text);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        text = dialog.textValue();
        const std::string name = TrimmedSetName(ToUtf8(text));
        const auto problem = CheckSetName(name, ReadScenerySets(state), renaming);
        if (problem == SetNameProblem::None) {
            return name;
        }
        if (problem == SetNameProblem::Taken && !renaming &&
            Ask(owner,
                In(german, "A set named \"%1\" exists. Replace it?",
                   "Ein Set „%1“ gibt es schon. Ersetzen?")
                    .arg(ToQString(name)),
                german, "SetReplaceQuestion")) {
            return name;
        }
        if (problem != SetNameProblem::Taken || renaming) {
            Tell(owner, ToQString(SetNameProblemText(problem, german)));
        }
    }
}

void TellRefused(QWidget& owner, bool german) {
    Tell(owner, In(german, "config.ini could not be written: the sets stay as they were.",
                   "config.ini ließ sich nicht schreiben: die Sets bleiben, wie sie waren."));
}

}  // namespace

SetsMenu::SetsMenu(QMenuBar& bar, const ManagerState& state, QWidget& owner,
                   std::function<bool()> statesPageShown)
    : QObject(&owner),
      menu_(new QMenu(&bar)),
      state_(state),
      owner_(owner),
      statesPageShown_(std::move(statesPageShown)) {
    menu_->setObjectName(QStringLiteral("mnu_Sets"));
    bar.addMenu(menu_);
    // In the order of BuiltInSets.
    const char* const builtInItems[] = {"mnu_SetAllOn",     "mnu_SetAllOff",   "mnu_SetStatesOn",
                                        "mnu_SetStatesOff", "mnu_SetAddonsOn", "mnu_SetAddonsOff"};
    for (std::size_t i = 0; i < std::size(builtInItems); ++i) {
        connect(NewItem(*menu_, builtInItems[i]), &QAction::triggered, this, [this, i] {
            const ScenerySet english = BuiltInSets(false)[i];
            emit applyRequested(
                {english.name, BuiltInSets(true)[i].name, english.on, HeldBy(english)});
        });
    }
    menu_->addSeparator()->setObjectName(QStringLiteral("mnu_SetsStored"));
    menu_->addSeparator()->setObjectName(QStringLiteral("mnu_SetsEnd"));
    connect(NewItem(*menu_, "mnu_SetSave"), &QAction::triggered, this, &SetsMenu::SaveCurrent);
    connect(NewItem(*menu_, "mnu_SetManage"), &QAction::triggered, this, &SetsMenu::Manage);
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
    QAction* end = menu_->findChild<QAction*>(QStringLiteral("mnu_SetsEnd"));
    for (const ScenerySet& set : ReadScenerySets(state_)) {
        auto* item = new QAction(MenuText(set.name), menu_);
        item->setObjectName(QStringLiteral("mnu_Set_") + ToQString(set.name));
        item->setProperty("storedSet", true);
        item->setToolTip(Content(set, German()));
        menu_->insertAction(end, item);
        connect(item, &QAction::triggered, this, [this, set] {
            emit applyRequested({set.name, set.name, set.on, HeldBy(set)});
        });
    }
}

void SetsMenu::SaveCurrent() {
    const bool german = German();
    const auto name =
        AskName(owner_, state_, german,
                In(german, "Save switches as set", "Schalter als Set speichern"), {}, std::nullopt);
    // From the state map page, the states alone: a user who keeps a set of
    // the package's states does not expect it to switch other add-ons.
    const SetSwitches held = statesPageShown_() ? StatesOnly() : EveryArea();
    if (name && !StoreScenerySet(state_, {*name, CurrentSwitches(state_), held}).ok()) {
        TellRefused(owner_, german);
    }
}

void SetsMenu::Manage() {
    const bool german = German();
    QDialog dialog(&owner_);
    dialog.setObjectName(QStringLiteral("SetsDialog"));
    dialog.setWindowTitle(In(german, "Scenery sets", "Scenery-Sets"));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstSets"));
    auto* areas = new QLabel(&dialog);
    areas->setObjectName(QStringLiteral("lblSetAreas"));
    areas->setWordWrap(true);
    // What the set holds, the states and the other add-ons apart.
    auto* states = new QLabel(&dialog);
    states->setObjectName(QStringLiteral("lblSetStates"));
    states->setWordWrap(true);
    auto* addons = new QLabel(&dialog);
    addons->setObjectName(QStringLiteral("lblSetAddons"));
    addons->setWordWrap(true);
    auto* apply = new QPushButton(In(german, "&Apply", "&Anwenden"), &dialog);
    apply->setObjectName(QStringLiteral("cmdSetApply"));
    auto* rename = new QPushButton(In(german, "&Rename...", "&Umbenennen..."), &dialog);
    rename->setObjectName(QStringLiteral("cmdSetRename"));
    auto* remove = new QPushButton(In(german, "&Delete", "&Löschen"), &dialog);
    remove->setObjectName(QStringLiteral("cmdSetDelete"));
    auto* close = new QPushButton(In(german, "&Close", "&Schließen"), &dialog);
    close->setObjectName(QStringLiteral("cmdSetClose"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {apply, rename, remove}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(close);
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(areas);
    layout->addWidget(states);
    layout->addWidget(addons);

    std::vector<ScenerySet> sets;
    const auto fill = [&](const std::string& select) {
        sets = ReadScenerySets(state_);
        list->clear();
        for (const ScenerySet& set : sets) {
            list->addItem(ToQString(set.name));
            if (set.name == select) {
                list->setCurrentRow(list->count() - 1);
            }
        }
        if (list->currentRow() < 0 && list->count() > 0) {
            list->setCurrentRow(0);
        }
        const bool any = list->count() > 0;
        for (QPushButton* button : {apply, rename, remove}) {
            button->setEnabled(any);
        }
        if (!any) {
            areas->setText(In(german, "No set stored yet: Sets > Save switches as set.",
                              "Noch kein Set gespeichert: Sets > Schalter als Set speichern."));
            states->clear();
            addons->clear();
        }
    };
    const auto current = [&]() -> const ScenerySet* {
        const int chosen = list->currentRow();
        return chosen >= 0 && chosen < static_cast<int>(sets.size()) ? &sets[chosen] : nullptr;
    };
    connect(list, &QListWidget::currentRowChanged, &dialog, [&] {
        if (const ScenerySet* set = current()) {
            areas->setText(AreasOn(set->on, german));
            states->setText(
                ToQString(SetContentText(set->on, HeldBy(*set), AreaKind::State, german)));
            addons->setText(
                ToQString(SetContentText(set->on, HeldBy(*set), AreaKind::Addon, german)));
        }
    });
    const auto applyCurrent = [&] {
        if (const ScenerySet* set = current()) {
            emit applyRequested({set->name, set->name, set->on, HeldBy(*set)});
        }
    };
    connect(apply, &QPushButton::clicked, &dialog, applyCurrent);
    connect(list, &QListWidget::itemActivated, &dialog, applyCurrent);
    connect(rename, &QPushButton::clicked, &dialog, [&] {
        const ScenerySet* set = current();
        if (set == nullptr) {
            return;
        }
        const std::string old = set->name;
        const auto name = AskName(dialog, state_, german,
                                  In(german, "Rename set", "Set umbenennen"), ToQString(old), old);
        if (!name) {
            return;
        }
        if (!RenameScenerySet(state_, old, *name).ok()) {
            TellRefused(dialog, german);
        }
        fill(*name);
    });
    connect(remove, &QPushButton::clicked, &dialog, [&] {
        const ScenerySet* set = current();
        if (set == nullptr || !Ask(dialog,
                                   In(german, "Delete the set \"%1\"?", "Das Set „%1“ löschen?")
                                       .arg(ToQString(set->name)),
                                   german, "SetDeleteQuestion")) {
            return;
        }
        if (!DeleteScenerySet(state_, set->name).ok()) {
            TellRefused(dialog, german);
        }
        fill({});
    });
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);

    fill({});
    list->setFocus();
    dialog.resize(420, 260);
    dialog.exec();
}

}  // namespace quorvel::manager::app
