#include <QApplication>
#include <QDir>

#include "manager/app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvel::manager::MainWindowSetup setup;
    setup.programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    quorvel::manager::MainWindow window(std::move(setup));
    window.ShowCentred();
    return QApplication::exec();
}
