#pragma once
// The modal questions of the logbook window: whether to delete, a flight's
// new name, the file to export to, and what went wrong. The program shows
// Qt's dialogs; tests answer them without blocking.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel::viewer::app {

struct LogbookDialogs {
    // Yes or no to a question; true for yes.
    std::function<bool(QWidget* parent, const QString& question)> Ask;
    // The new name, the current one offered; nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& label,
                                         const QString& current)>
        AskName;
    // The file (path) to save to, suggested offered, filter as Qt's file
    // dialog takes it; "" when cancelled.
    std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>
        SaveFile;
    // An error, with an OK button.
    std::function<void(QWidget* parent, const QString& text)> Tell;
};

// Qt's dialogs, titled with the program's name.
LogbookDialogs ProgramLogbookDialogs();

}  // namespace quorvel::viewer::app
