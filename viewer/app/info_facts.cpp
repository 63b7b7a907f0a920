#include "viewer/app/info_facts.h"

#include <QLabel>

namespace quorvel::viewer::app {

void ShowInfoFacts(QFrame& panel, Language language) {
    const bool german = language == Language::German;
    panel.findChild<QLabel*>("Label12")->setText(german ? QStringLiteral("Quelltext: im Paket")
                                                        : QStringLiteral("Source: in the package"));
    panel.findChild<QLabel*>("Label13")->setText(
        german ? QStringLiteral("Keine Web- oder E-Mail-Adresse")
               : QStringLiteral("No web or e-mail address"));
}

}  // namespace quorvel::viewer::app
