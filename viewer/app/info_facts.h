#pragma once
// The info panel's facts about support, as the manager's About page states
// them: the package has no public web or e-mail address, its source travels
// with it. Label12 and Label13 of the panel, in the window's language.

#include <QFrame>

#include "viewer/core/language.h"

namespace quorvel::viewer::app {

void ShowInfoFacts(QFrame& panel, Language language);

}  // namespace quorvel::viewer::app
