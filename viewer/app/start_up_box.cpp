#include "viewer/app/start_up_box.h"

#include <QCheckBox>
#include <QMessageBox>

#include "viewer/app/viewer_environment.h"

namespace quorvel::viewer::app {

QString DontShowAgainText(Language language) {
    return language == Language::German ? "Nicht mehr anzeigen" : "Don't show again";
}

bool ShowStartUpBox(QWidget* parent, const QString& text, const QString& dontShowAgain) {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.setObjectName("StartUpBox");
    auto* dontShow = new QCheckBox(dontShowAgain, &box);
    dontShow->setObjectName("chkDontShowAgain");
    box.setCheckBox(dontShow);
    box.exec();
    return dontShow->isChecked();
}

}  // namespace quorvel::viewer::app
