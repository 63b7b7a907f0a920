#pragma once
// The line that says, while changes wait for a save, what the save will do:
// "Beim Speichern: Bayern aus (3 Dateien), Valdora 1 an (417 Dateien)". It
// stands in the status line's place on the bottom bar, over it, so that
// nothing in the window moves; the whole list is its tooltip where the line
// can name only the first areas. Hidden while nothing waits, which shows the
// status line again.

#include <vector>

#include "manager/core/pending_changes.h"

class QLabel;
class QWidget;

namespace quorvel::manager::app {

// The hidden line (lblPending) on client, over the status line.
QLabel* PlacePendingLine(QWidget& client);

// Shows changes on the line in German when german, or hides it when there are none.
void ShowPendingLine(QLabel& line, const std::vector<AreaChange>& changes, bool german);

}  // namespace quorvel::manager::app
