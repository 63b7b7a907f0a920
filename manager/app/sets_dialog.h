#pragma once
// The dialog of stored sets (SetsDialog): their list (lstSets), below it
// what the chosen set switches on (lblSetAreas) and holds of the states and
// of the other add-ons (lblSetStates, lblSetAddons), beside it Apply,
// Rename..., Delete and Close (cmdSetApply, cmdSetRename, cmdSetDelete,
// cmdSetClose). A rename or deletion goes to config.ini at once; a refused
// one is told, and the list shows what config.ini holds afterwards.

#include <QDialog>
#include <string>
#include <vector>

#include "manager/app/set_to_apply.h"
#include "manager/core/manager_state.h"
#include "manager/core/scenery_sets.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quorvel::manager::app {

class SetsDialog : public QDialog {
    Q_OBJECT
  public:
    // Words the dialog in the language of state at this time.
    SetsDialog(const ManagerState& state, QWidget& owner);

  signals:
    // Apply, or a double click or Enter on a set.
    void applyRequested(const SetToApply& set);

  private:
    void Build();
    void Arrange();
    // The sets as config.ini holds them now, select chosen where it is one
    // of them, else the first.
    void Fill(const std::string& select);
    const ScenerySet* Current() const;
    void ShowCurrent();
    void ApplyCurrent();
    void RenameCurrent();
    void DeleteCurrent();

    const ManagerState& state_;
    const bool german_;
    std::vector<ScenerySet> sets_;
    QListWidget* list_ = nullptr;
    QLabel* areas_ = nullptr;
    QLabel* states_ = nullptr;
    QLabel* addons_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace quorvel::manager::app
