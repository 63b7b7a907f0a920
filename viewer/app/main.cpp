// Quorvel MapViewer: the map of the scenery's objects, with the aircraft's
// position while the simulator runs.

#include <QApplication>

#include "viewer/app/main_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quorvel::viewer::app::MainWindow window(quorvel::viewer::app::ProgramEnvironment());
    window.Load();
    window.ShowCentred();
    return QApplication::exec();
}
