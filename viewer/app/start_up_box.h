#pragma once
// The modal box of the start-up: its whole text the decimal separator, with
// an OK button, the program's title and a check box that asks not to show
// it again.

#include <QString>

#include "viewer/core/language.h"

class QWidget;

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class ChoiceKeeper;
struct ViewerEnvironment;

// The check box's text: "Nicht mehr anzeigen" or "Don't show again".
QString DontShowAgainText(Language language);

// Shows text with an OK button and dontShowAgain as its check box's text;
// returns when closed, whether the box was ticked.
bool ShowStartUpBox(QWidget* parent, const QString& text, const QString& dontShowAgain);

// Start-up shows the separator found and waits for OK, part of the
// program's design, until the user asks not to see it again (hidden): then
// config.ini keeps that, and choices tells a refusal.
void ShowSeparatorBox(QWidget& window, const ViewerEnvironment& environment,
                      const ViewerState& state, ChoiceKeeper& choices, bool hidden);

}  // namespace quorvel::viewer::app
