// Quorvel Manager: switches the package's states and the other add-ons on and
// off by renaming their scenery files.

#include <QApplication>

#include "manager/app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    quorvel::manager::app::MainWindow window(quorvel::manager::app::ProgramEnvironment());
    window.Load();
    window.ShowCentred();
    return QApplication::exec();
}
