/*
 * Finds Qt's German translation file, first beside the program and then in Qt's installation.
 * QtTranslation loads it lazily and installs it on, or removes it from, the application. The
 * loaded translator is kept after removal, so switching back to German reuses it without
 * reloading. The destructor removes it first.
 */
#include "qtshared/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <utility>

namespace quorvel::qtshared {
namespace {

constexpr const char* kGermanFile = "qtbase_de.qm";

}  // namespace

// Only existing regular files are returned, with the program's own copy first.
QStringList QtGermanTranslationFiles(const QString& programFolder) {
    const QString candidates[] = {
        QDir(programFolder).filePath(QStringLiteral("translations/") + kGermanFile),
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(kGermanFile)};
    QStringList files;
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            files << candidate;
        }
    }
    return files;
}

QtTranslation::QtTranslation(QString programFolder) : programFolder_(std::move(programFolder)) {}

QtTranslation::~QtTranslation() {
    Use(false);
}

bool QtTranslation::Use(bool german) {
    if (!german) {
        if (installed_) {
            QCoreApplication::removeTranslator(translator_.get());
            installed_ = false;
        }
        return true;
    }
    if (installed_) {
        return true;
    }
    if (!translator_) {
        // Files are tried in order, and one that fails to load is dropped. If none loads, German
        // is refused and nothing is installed.
        for (const QString& file : QtGermanTranslationFiles(programFolder_)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file)) {
                translator_ = std::move(translator);
                break;
            }
        }
        if (!translator_) {
            return false;
        }
    }
    // installed_ follows installTranslator's result, so a failed install is tried again on the
    // next German call.
    installed_ = QCoreApplication::installTranslator(translator_.get());
    return installed_;
}

}  // namespace quorvel::qtshared
