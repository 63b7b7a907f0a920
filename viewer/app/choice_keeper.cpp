/*
 * Turns the outcome of a settings write into a status-line notice. A write that succeeded shows
 * nothing. A refused one shows a line naming the choice and saying whether access was denied, with
 * a detail naming the file, both worded in the state's language at the time of the report.
 */
#include "viewer/app/choice_keeper.h"

#include <QAction>

#include "qtshared/qt_text.h"
#include "viewer/app/status_line.h"
#include "viewer/core/text/refused_choice.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

ChoiceKeeper::ChoiceKeeper(std::string configFile, StatusLine& statusLine, const ViewerState& state)
    : configFile_(std::move(configFile)), statusLine_(statusLine), state_(state) {}

void ChoiceKeeper::Report(const QAction& item, const settings::WriteResult& result) {
    // The item's text without its mnemonic marks.
    Report(item.text().remove(QLatin1Char('&')), result);
}

void ChoiceKeeper::Report(QString choice, const settings::WriteResult& result) {
    if (result.ok()) {
        return;
    }
    // The detail names the file actually written: the path from settings::ConfigFilePath when
    // configFile_ is empty, otherwise the one given at construction.
    const std::string file = configFile_.empty() ? settings::ConfigFilePath() : configFile_;
    statusLine_.ShowNotSaved(
        RefusedChoiceLine(ToUtf8(choice), result.accessDenied(), state_.Language),
        RefusedChoiceDetail(result.accessDenied(), file, state_.Language));
}

}  // namespace quorvel::viewer::app
