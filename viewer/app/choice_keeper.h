#pragma once
// The outcome of writing a choice that config.ini keeps for the next start
// (the language, following the aircraft, a layer, the start-up's box),
// written as it is made by the core (viewer/core/config/setting_writes.h). A
// write that is refused loses only the stored choice, which holds until the
// viewer ends; the status line says so, naming the choice by its menu item.

#include <string>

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

    // The outcome of the write for the choice of item.
    void Report(const QAction& item, const settings::WriteResult& result);
    // The same for a choice named by choice, made elsewhere than in a menu.
    void Report(QString choice, const settings::WriteResult& result);

  private:
    std::string configFile_;
    StatusLine& statusLine_;
    const ViewerState& state_;
};

}  // namespace quorvel::viewer::app
