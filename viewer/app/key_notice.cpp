/*
 * Gives the info panel's sentence for the missing cipher key: German when asked, English for any
 * other language; both name the same config.ini section and key.
 */
#include "viewer/app/key_notice.h"

namespace quorvel::viewer::app {

QString KeyNoticeText(Language language) {
    if (language == Language::German) {
        return QString::fromUtf8(
            "Hindernisse fehlen: ihre Positionen können nicht gelesen werden, weil der "
            "Schlüssel in config.ini fehlt ([Daten] Schluessel).");
    }
    return QStringLiteral(
        "No obstacles shown: their positions can't be read because the key is missing from "
        "config.ini ([Daten] Schluessel).");
}

}  // namespace quorvel::viewer::app
