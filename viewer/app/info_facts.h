#pragma once
// The info panel's facts about support, as the manager's About page states
// them: the package has no public web or e-mail address, its source travels
// with it. Label12 and Label13 of the panel, in the window's language; and
// the panel shown for a while when it has something to say.

#include "viewer/app/window_controls.h"
#include "viewer/core/language.h"

namespace quorvel::viewer::app {

void ShowInfoFacts(const Controls& controls, Language language);

// The panel over the map for a whole cycle of Timer3, which then hides it;
// the Info item shows it again.
void ShowInfoForAWhile(const Controls& controls);

}  // namespace quorvel::viewer::app
