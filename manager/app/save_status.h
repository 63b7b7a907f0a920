#pragma once
// The status line of the bottom bar, left of the save and close buttons: what
// the last save did, and on a click the list of the files behind it; or the
// set applied since, which waits for a save.

#include <QString>

#include "manager/app/set_to_apply.h"
#include "manager/core/switch_report.h"

class QDialog;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace quorvel::manager::app {

class ClickLabel;

// Places the empty status line on the window's client area.
ClickLabel* PlaceSaveStatus(QWidget& client);

// Words the report in the status line, in German when german.
void ShowSaveStatus(ClickLabel& status, const SwitchReport& report, bool german);

// Says in the status line, in German when german, that set was applied and
// a save switches its files; without a tooltip.
void ShowSetApplied(ClickLabel& status, const SetToApply& set, bool german);

// The window of the list of files (SwitchList): what the save switched, by
// area, above its files.
struct SwitchListControls {
    QDialog* dialog = nullptr;
    QLabel* saved = nullptr;          // lblSwitchSaved
    QPlainTextEdit* files = nullptr;  // txtSwitchList
};

// Lists the report's files in a window of their own beside owner, made into
// list at the first use and shown again afterwards.
void ShowSwitchList(QWidget& owner, SwitchListControls& list, const SwitchReport& report,
                    bool german);

}  // namespace quorvel::manager::app
