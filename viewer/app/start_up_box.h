#pragma once
// The modal box of the start-up: its whole text the decimal separator, with
// an OK button, the program's title and a check box that asks not to show
// it again.

#include <QString>

#include "viewer/core/language.h"

class QWidget;

namespace quorvel::viewer::app {

// The check box's text: "Nicht mehr anzeigen" or "Don't show again".
QString DontShowAgainText(Language language);

// Shows text with an OK button and dontShowAgain as its check box's text;
// returns when closed, whether the box was ticked.
bool ShowStartUpBox(QWidget* parent, const QString& text, const QString& dontShowAgain);

}  // namespace quorvel::viewer::app
