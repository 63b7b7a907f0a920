/*
 * Lists the stored sets and acts on the chosen one. Fill reads the sets into sets_ and into the
 * list in the same order, so a list row indexes sets_ directly, and Current relies on this.
 * Choosing a row fills the three lines below the list. Apply or activation emits applyRequested.
 * Rename and Delete write through state at once and then call Fill.
 */
#include "manager/app/sets_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "manager/app/set_questions.h"
#include "manager/core/set_texts.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// The areas a set switches on, for the line under the list.
QString AreasOn(const SetSwitches& on, bool german) {
    // Goes through every area index below kAreaCount and names each one the set switches on, in
    // catalogue order.
    QStringList names;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (on[area]) {
            names << ToQString(AreaCatalogue[area].name);
        }
    }
    // A set that switches nothing on still gets a line, with "none" in place of names.
    const QString list = names.isEmpty() ? InLanguage(german, "none", "keiner") : names.join(", ");
    return InLanguage(german, "Switched on: ", "Eingeschaltet: ") + list;
}

QLabel* NewLine(QDialog& dialog, const char* name) {
    auto* line = new QLabel(&dialog);
    line->setObjectName(QString::fromLatin1(name));
    line->setWordWrap(true);
    return line;
}

QPushButton* NewButton(QDialog& dialog, const char* name, const QString& text) {
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

// german_ is fixed here, so a later change of language does not reword an open dialog.
SetsDialog::SetsDialog(const ManagerState& state, QWidget& owner)
    : QDialog(&owner), state_(state), german_(IsGerman(state)) {
    setObjectName(QStringLiteral("SetsDialog"));
    setWindowTitle(InLanguage(german_, "Scenery sets", "Scenery-Sets"));
    Build();
    Arrange();
    // The signals are connected before Fill, so the row Fill chooses fills the lines through
    // ShowCurrent.
    connect(list_, &QListWidget::currentRowChanged, this, &SetsDialog::ShowCurrent);
    connect(apply_, &QPushButton::clicked, this, &SetsDialog::ApplyCurrent);
    connect(list_, &QListWidget::itemActivated, this, &SetsDialog::ApplyCurrent);
    connect(rename_, &QPushButton::clicked, this, &SetsDialog::RenameCurrent);
    connect(delete_, &QPushButton::clicked, this, &SetsDialog::DeleteCurrent);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    Fill({});
    list_->setFocus();
    resize(420, 260);
}

// In the order of Tab.
void SetsDialog::Build() {
    // Qt's default Tab chain follows the order of creation, so the widgets are created in Tab
    // order.
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstSets"));
    areas_ = NewLine(*this, "lblSetAreas");
    // What the set holds, the states and the other add-ons apart.
    states_ = NewLine(*this, "lblSetStates");
    addons_ = NewLine(*this, "lblSetAddons");
    apply_ = NewButton(*this, "cmdSetApply", InLanguage(german_, "&Apply", "&Anwenden"));
    rename_ = NewButton(*this, "cmdSetRename", InLanguage(german_, "&Rename...", "&Umbenennen..."));
    delete_ = NewButton(*this, "cmdSetDelete", InLanguage(german_, "&Delete", "&Löschen"));
    close_ = NewButton(*this, "cmdSetClose", InLanguage(german_, "&Close", "&Schließen"));
}

// The list with its buttons beside it, the close button at their foot; the
// lines of the chosen set below.
void SetsDialog::Arrange() {
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {apply_, rename_, delete_}) {
        buttons->addWidget(button);
    }
    // The stretch pushes Close to the foot of the button column, and factor 1 below gives the list
    // all the spare width.
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* row = new QHBoxLayout;
    row->addWidget(list_, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(areas_);
    layout->addWidget(states_);
    layout->addWidget(addons_);
}

void SetsDialog::Fill(const std::string& select) {
    // sets_ is replaced before the list is rebuilt, so any pointer Current returned earlier is
    // invalid from here on.
    sets_ = ReadScenerySets(state_);
    list_->clear();
    for (const ScenerySet& set : sets_) {
        list_->addItem(ToQString(set.name));
        // Example: Fill("B") after a rename selects B's row as it is added. With no match, the row
        // stays at -1 after clear and the first row is taken below.
        if (set.name == select) {
            list_->setCurrentRow(list_->count() - 1);
        }
    }
    if (list_->currentRow() < 0 && list_->count() > 0) {
        list_->setCurrentRow(0);
    }
    const bool any = list_->count() > 0;
    for (QPushButton* button : {apply_, rename_, delete_}) {
        button->setEnabled(any);
    }
    // With no sets, no row change fires, so the lines are set here rather than by ShowCurrent.
    if (!any) {
        areas_->setText(
            InLanguage(german_, "No set stored yet: Sets > Save switches as set.",
                       "Noch kein Set gespeichert: Sets > Schalter als Set speichern."));
        states_->clear();
        addons_->clear();
    }
}

const ScenerySet* SetsDialog::Current() const {
    const int chosen = list_->currentRow();
    // Guards against -1 and against rows that sets_ does not hold.
    return chosen >= 0 && chosen < static_cast<int>(sets_.size()) ? &sets_[chosen] : nullptr;
}

void SetsDialog::ShowCurrent() {
    if (const ScenerySet* set = Current()) {
        areas_->setText(AreasOn(set->on, german_));
        states_->setText(
            ToQString(SetContentText(set->on, HeldBy(*set), AreaKind::State, german_)));
        addons_->setText(
            ToQString(SetContentText(set->on, HeldBy(*set), AreaKind::Addon, german_)));
    }
}

void SetsDialog::ApplyCurrent() {
    if (const ScenerySet* set = Current()) {
        // A stored set has one name, used as both the English and the German name.
        emit applyRequested({set->name, set->name, set->on, HeldBy(*set)});
    }
}

void SetsDialog::RenameCurrent() {
    const ScenerySet* set = Current();
    if (set == nullptr) {
        return;
    }
    const std::string old = set->name;
    const auto name =
        AskSetName(*this, state_, german_, InLanguage(german_, "Rename set", "Set umbenennen"),
                   ToQString(old), old);
    if (!name) {
        return;
    }
    // A refused rename is told, and Fill still runs so the list shows what is stored.
    if (!RenameScenerySet(state_, old, *name).ok()) {
        TellSetsRefused(*this, german_);
    }
    // After a refusal the new name is absent, so Fill chooses the first set.
    Fill(*name);
}

void SetsDialog::DeleteCurrent() {
    const ScenerySet* set = Current();
    if (set == nullptr ||
        !AskAboutSets(*this,
                      InLanguage(german_, "Delete the set \"%1\"?", "Das Set „%1“ löschen?")
                          .arg(ToQString(set->name)),
                      german_, "SetDeleteQuestion")) {
        return;
    }
    // set->name is read before Fill replaces sets_ and leaves set dangling.
    if (!DeleteScenerySet(state_, set->name).ok()) {
        TellSetsRefused(*this, german_);
    }
    Fill({});
}

}  // namespace quorvel::manager::app
