/*
 * Fills a ViewerEnvironment with the running program's folder, locale, dialogs, transport, desktop
 * area and end. ConfigFile is left empty, and RecordFolder stays unset when no documents folder is
 * named.
 */
#include "viewer/app/viewer_environment.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "base/ui_language.h"
#include "settings/program_folder.h"
#include "viewer/app/start_up_box.h"
#include "viewer/core/record/record_folder.h"

namespace quorvel::viewer::app {

ViewerEnvironment ProgramEnvironment() {
    ViewerEnvironment environment;
    environment.ProgramFolder = settings::ProgramFolder();
    environment.SystemLocale = base::SystemUiLocale();
    environment.MessageBox = [](QWidget* parent, const QString& text) {
        // Modal: exec returns only once the box is closed.
        QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text, QMessageBox::Ok, parent);
        box.exec();
    };
    environment.StartUpBox = ShowStartUpBox;
    environment.MakeTransport = [] { return simlink::MakePlatformTransport(); };
    environment.DesktopArea = ScreenDesktopArea;
    // Nothing is saved and nothing is closed: the process ends.
    environment.EndProgram = [] { QCoreApplication::exit(0); };
    environment.Logbook = ProgramLogbookDialogs();
    if (const auto documents = record::DocumentsFolder()) {
        environment.RecordFolder = record::RecordFolder(*documents);
    }
    return environment;
}

QRect ScreenDesktopArea(const QWidget& window) {
    // The screen the window is on now; availableGeometry leaves out the parts the system reserves,
    // such as task bars.
    return window.screen()->availableGeometry();
}

}  // namespace quorvel::viewer::app
