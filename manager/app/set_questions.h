#pragma once
// The questions and warnings of the sets' menu and dialog, in the window's
// language, each modal over its owner: the questions and warnings titled
// "Quorvel Manager" (a question's Yes and No with mnemonics), and the dialog
// that asks for a set's name.

#include <QString>
#include <optional>
#include <string>

#include "manager/core/manager_state.h"

class QWidget;

namespace quorvel::manager::app {

// The text of the language: germanText when german, else english (both UTF-8).
QString InLanguage(bool german, const char* english, const char* germanText);

// Asks question with Yes and No, No the default; true for Yes. name is the
// box's objectName.
bool AskAboutSets(QWidget& owner, const QString& question, bool german, const char* name);

// A warning with OK alone (SetProblem).
void TellSetProblem(QWidget& owner, const QString& text);

// Asks for a set's name (SetNameDialog) until it is one a set may have;
// nothing on cancel. A name taken already is offered for replacing when
// renaming is none (a new set); renaming names the set renamed, whose own
// name is no clash.
std::optional<std::string> AskSetName(QWidget& owner, const ManagerState& state, bool german,
                                      const QString& title, const QString& start,
                                      const std::optional<std::string>& renaming);

// Tells that config.ini refused the change of the sets.
void TellSetsRefused(QWidget& owner, bool german);

}  // namespace quorvel::manager::app
