#pragma once
// What the window takes from its surroundings: the program's folder, the
// settings file, the modal message box, the simulator link's transport and the
// end of the program. The program uses the real ones; tests put in their own
// so that nothing blocks and nothing outside their temporary folder is used.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "simlink/core/transport.h"

class QWidget;

namespace quorvel::viewer::app {

inline constexpr const char* kProgramTitle = "Quorvel MapViewer";

struct ViewerEnvironment {
    std::string ProgramFolder;  // no trailing separator
    std::string ConfigFile;     // "" for config.ini beside the program
    // Shows text with an OK button and the program's title; returns when closed.
    std::function<void(QWidget* parent, const QString& text)> MessageBox;
    std::function<std::unique_ptr<simlink::Transport>()> MakeTransport;
    std::function<void()> EndProgram;
};

// The running program's: its own folder, config.ini beside it, a real modal
// message box, the platform's transport, and the end of the process.
ViewerEnvironment ProgramEnvironment();

}  // namespace quorvel::viewer::app
