/*
 * Shows the start-up box, whose whole text is the decimal separator found, with a check box worded
 * in the window's language. When the user ticks it, the request to keep the box hidden is written
 * through KeepStartUpBoxHidden and its result is handed to the choice keeper under the check box's
 * text.
 */
#include "viewer/app/start_up_box.h"

#include <QCheckBox>
#include <QMessageBox>

#include "qtshared/qt_text.h"
#include "viewer/app/choice_keeper.h"
#include "viewer/app/viewer_environment.h"
#include "viewer/core/config/setting_writes.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

QString DontShowAgainText(Language language) {
    return language == Language::German ? "Nicht mehr anzeigen" : "Don't show again";
}

bool ShowStartUpBox(QWidget* parent, const QString& text, const QString& dontShowAgain) {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.setObjectName("StartUpBox");
    // The check box is a child of the box, so it goes with it; its state is read while the box
    // still exists.
    auto* dontShow = new QCheckBox(dontShowAgain, &box);
    dontShow->setObjectName("chkDontShowAgain");
    box.setCheckBox(dontShow);
    box.exec();
    return dontShow->isChecked();
}

void ShowSeparatorBox(QWidget& window, const ViewerEnvironment& environment,
                      const ViewerState& state, ChoiceKeeper& choices, bool hidden) {
    // Once hidden, start-up goes on without any box.
    if (hidden) {
        return;
    }
    const QString dontShowAgain = DontShowAgainText(state.Language);
    // A ticked box is the only case that writes the config.
    if (environment.StartUpBox(&window, ToQString(state.DecimalSeparator), dontShowAgain)) {
        choices.Report(dontShowAgain, KeepStartUpBoxHidden(environment.ConfigFile));
    }
}

}  // namespace quorvel::viewer::app
