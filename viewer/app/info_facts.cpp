/*
 * Sets the panel's two support lines in German or, for any other language, English, and shows the
 * panel on top while Timer3 starts.
 */
#include "viewer/app/info_facts.h"

namespace quorvel::viewer::app {

void ShowInfoFacts(const Controls& controls, Language language) {
    const bool german = language == Language::German;
    controls.Label12->setText(german ? QStringLiteral("Quelltext: im Paket")
                                     : QStringLiteral("Source: in the package"));
    controls.Label13->setText(german ? QStringLiteral("Keine Web- oder E-Mail-Adresse")
                                     : QStringLiteral("No web or e-mail address"));
}

void ShowInfoForAWhile(const Controls& controls) {
    controls.PicInfo->show();
    controls.PicInfo->raise();
    controls.Timer3->start();
}

}  // namespace quorvel::viewer::app
