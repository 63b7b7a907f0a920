#pragma once
// Qt's own texts (dialog buttons, the line edit's context menu, the names of
// keys in shortcuts) in the window's language: German from qtbase_de.qm,
// found beside the program first (translations/, as the Windows programs
// ship it) and else in the Qt installation's translations folder.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace quorvel::qtshared {

// The files qtbase_de.qm there are for a program in programFolder, the one
// beside it first; none when neither place has one.
QStringList QtGermanTranslationFiles(const QString& programFolder);

class QtTranslation final {
  public:
    explicit QtTranslation(QString programFolder);
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // German loads (once, the first of the files that loads) and installs
    // the translation; anything else takes it away, so that Qt speaks its
    // built-in English. False when German was asked for and no file loads.
    bool Use(bool german);

  private:
    QString programFolder_;
    std::unique_ptr<QTranslator> translator_;
    bool installed_ = false;
};

}  // namespace quorvel::qtshared
