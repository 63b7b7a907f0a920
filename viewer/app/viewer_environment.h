#pragma once
// What the window takes from its surroundings: the program's folder, the
// settings file, the modal message box, the simulator link's transport, the
// desktop area it may take and the end of the program. The program uses the real ones; tests put in
// their own so that nothing blocks and nothing outside their temporary folder is used.

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "simlink/core/transport.h"
#include "viewer/app/logbook_dialogs.h"

class QWidget;

namespace quorvel::viewer::app {

inline constexpr const char* kProgramTitle = "Quorvel MapViewer";

struct ViewerEnvironment {
    std::string ProgramFolder;  // no trailing separator
    std::string ConfigFile;     // "" for config.ini beside the program
    // The system's user-interface locale, for a config.ini without a language.
    std::string SystemLocale;
    // Shows text with an OK button and the program's title; returns when closed.
    std::function<void(QWidget* parent, const QString& text)> MessageBox;
    // The start-up's box: a message box with a check box of the text
    // dontShowAgain; returns when closed, whether that was ticked.
    std::function<bool(QWidget* parent, const QString& text, const QString& dontShowAgain)>
        StartUpBox;
    std::function<std::unique_ptr<simlink::Transport>()> MakeTransport;
    // The desktop area (pixels) the window may take on its screen: what the
    // window opens to fit and a remembered frame is kept within.
    std::function<QRect(const QWidget& window)> DesktopArea;
    std::function<void()> EndProgram;
    // Where the flight record lies (UTF-8): Quorvel in the user's documents
    // folder; nothing where the system names no documents folder.
    std::optional<std::string> RecordFolder;
    LogbookDialogs Logbook;
};

// The running program's: its own folder, config.ini beside it, real modal
// message boxes, the platform's transport, its screen's available area, and
// the end of the process.
ViewerEnvironment ProgramEnvironment();

// The available area of the window's screen (pixels): the running program's
// DesktopArea.
QRect ScreenDesktopArea(const QWidget& window);

}  // namespace quorvel::viewer::app
