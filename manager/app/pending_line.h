#pragma once
// The line above the pages that says, while changes wait for a save, what
// the save will do: "Beim Speichern: Bayern aus (3 Dateien), Valdora 1 an
// (417 Dateien)". Hidden while nothing waits; the window grows by its height
// while it shows, as for the notices, and keeps its client area's design.

#include <vector>

#include "manager/core/pending_changes.h"

class QLabel;
class QWidget;

namespace quorvel::manager::app {

// The hidden line (lblPending), width pixels wide, made in parent.
QLabel* NewPendingLine(QWidget& parent, int width);

// Shows changes on the line in German when german, or hides it when there are none.
void ShowPendingLine(QLabel& line, const std::vector<AreaChange>& changes, bool german);

}  // namespace quorvel::manager::app
