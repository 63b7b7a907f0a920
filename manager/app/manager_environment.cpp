/*
 * Fills the running program's environment: its folder from Qt's application directory with native
 * separators and in UTF-8, and the system's interface locale, while ConfigFile stays empty.
 */
#include "manager/app/manager_environment.h"

#include <QCoreApplication>
#include <QDir>

#include "base/ui_language.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

ManagerEnvironment ProgramEnvironment() {
    ManagerEnvironment environment;
    environment.ProgramFolder =
        ToUtf8(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    environment.SystemLocale = base::SystemUiLocale();
    return environment;
}

}  // namespace quorvel::manager::app
