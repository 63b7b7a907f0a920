#pragma once
// The cipher key is a setting of config.ini ([Daten] Schluessel). Without it
// no obstacle position deciphers and the obstacles layer stays empty while
// the other layers draw; the info panel says why, in the window's language.

#include <QString>

#include "viewer/core/language.h"

namespace quorvel::viewer::app {

QString KeyNoticeText(Language language);

}  // namespace quorvel::viewer::app
