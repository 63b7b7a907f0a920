#pragma once
// The choices config.ini keeps for the next start (the language, following
// the aircraft, the view aids kept across runs), written as they are made.
// A write that is refused loses only the stored choice, which holds until the
// viewer ends; the status bar says so in one line (lblNotSaved), named by the
// choice's menu item, with the reason as its tooltip, until that choice is
// saved after all.

#include <QPointer>
#include <string>
#include <string_view>

class QAction;
class QLabel;

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class ChoiceKeeper {
  public:
    // configFile: "" for config.ini beside the program. The line is worded in
    // state's language.
    ChoiceKeeper(std::string configFile, QLabel& line, const ViewerState& state);

    // Writes key=value in the viewer's section for the choice of item.
    void Keep(const QAction& item, std::string_view key, std::string_view value);

  private:
    void ShowLine();

    std::string configFile_;
    QLabel& line_;
    const ViewerState& state_;
    QPointer<const QAction> refused_;  // the choice the line tells of, if any
    bool accessDenied_ = false;
};

}  // namespace quorvel::viewer::app
