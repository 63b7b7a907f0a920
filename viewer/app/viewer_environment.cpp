#include "viewer/app/viewer_environment.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quorvel::viewer::app {

ViewerEnvironment ProgramEnvironment() {
    ViewerEnvironment environment;
    environment.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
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
