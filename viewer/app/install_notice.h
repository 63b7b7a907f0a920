#pragma once
// A broken install says so: what the start-up's install check found (the
// data folder, the object database, config.ini), one sentence a problem in
// the window's language, on the info panel below its designed texts. The
// panel grows to hold them and shows once at start; the program goes on.

#include <QFrame>
#include <QLabel>
#include <vector>

#include "viewer/core/database/install_check.h"
#include "viewer/core/language.h"

namespace quorvel::viewer::app {

class InstallNotice final {
  public:
    // Builds lblInstallNotice on the info panel, hidden.
    explicit InstallNotice(QFrame& panel);

    // The problems to tell; nothing shows when there are none. True when
    // there are, so that the window shows the panel.
    bool Tell(std::vector<InstallProblem> problems, Language language);
    void ShowLanguage(Language language);

  private:
    QFrame& panel_;
    QLabel* label_;
    int designedHeight_;
    std::vector<InstallProblem> problems_;
};

}  // namespace quorvel::viewer::app
