#include "viewer/app/choice_keeper.h"

#include <QAction>
#include <QLabel>

#include "qtshared/qt_text.h"
#include "settings/settings.h"
#include "viewer/core/config_keys.h"
#include "viewer/core/refused_choice.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

ChoiceKeeper::ChoiceKeeper(std::string configFile, QLabel& line, const ViewerState& state)
    : configFile_(std::move(configFile)), line_(line), state_(state) {}

void ChoiceKeeper::Keep(const QAction& item, std::string_view key, std::string_view value) {
    const settings::WriteResult result =
        settings::WriteSetting(kLanguageSection, key, value, configFile_);
    if (!result.ok()) {
        refused_ = &item;
        accessDenied_ = result.accessDenied();
    } else if (refused_ == &item) {
        refused_ = nullptr;
    }
    // Worded again each time: the language may have changed since.
    ShowLine();
}

void ChoiceKeeper::ShowLine() {
    if (refused_ == nullptr) {
        line_.hide();
        return;
    }
    // The item's text without its mnemonic marks.
    const std::string choice = ToUtf8(refused_->iconText());
    const std::string file = configFile_.empty() ? settings::ConfigFilePath() : configFile_;
    line_.setText(ToQString(RefusedChoiceLine(choice, state_.Language)));
    line_.setToolTip(ToQString(RefusedChoiceDetail(accessDenied_, file, state_.Language)));
    line_.show();
    line_.raise();
}

}  // namespace quorvel::viewer::app
