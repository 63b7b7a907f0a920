#include "viewer/app/viewer_environment.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "settings/program_folder.h"

namespace quorvel::viewer::app {

ViewerEnvironment ProgramEnvironment() {
    ViewerEnvironment environment;
    environment.ProgramFolder = settings::ProgramFolder();
    environment.MessageBox = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text, QMessageBox::Ok, parent);
        box.exec();
    };
    environment.MakeTransport = [] { return simlink::MakePlatformTransport(); };
    // Nothing is saved and nothing is closed: the process ends.
    environment.EndProgram = [] { QCoreApplication::exit(0); };
    return environment;
}

}  // namespace quorvel::viewer::app
