#pragma once
// The choices config.ini keeps for the next start (the language, following
// the aircraft, the view aids kept across runs), written as they are made. A
// write that is refused loses only the stored choice, which holds until the
// viewer ends; the status line says so, naming the choice by its menu item.

#include <string>
#include <string_view>

#include "settings/settings.h"

class QAction;
class QString;

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class StatusLine;

class ChoiceKeeper {
  public:
    // configFile: "" for config.ini beside the program. The line is worded in
    // state's language.
    ChoiceKeeper(std::string configFile, StatusLine& statusLine, const ViewerState& state);

    // Writes key=value in the viewer's section for the choice of item.
    void Keep(const QAction& item, std::string_view key, std::string_view value);
    // The same for a choice named by choice, made elsewhere than in a menu.
    void Keep(const QString& choice, std::string_view key, std::string_view value);
    // The outcome of a write made elsewhere for the choice of item.
    void Report(const QAction& item, const settings::WriteResult& result);

  private:
    void ReportChoice(QString choice, const settings::WriteResult& result);

    std::string configFile_;
    StatusLine& statusLine_;
    const ViewerState& state_;
};

}  // namespace quorvel::viewer::app
