#pragma once
// The one QApplication of the test process, made before the first widget.

#include <QApplication>

namespace quorvel::viewer::app::testing {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "viewer_app_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

}  // namespace quorvel::viewer::app::testing
