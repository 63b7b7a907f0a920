#pragma once
// The flight plan's title and cruising altitude in a small dialog
// (dlgPlanProperties) over the window; OK hands them over, Cancel nothing.

#include <QDialog>
#include <functional>
#include <string>

#include "viewer/core/language.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace quorvel::viewer::app {

class PlanProperties final : public QDialog {
  public:
    // accepted: the title (UTF-8) and the altitude in feet after OK.
    PlanProperties(QWidget* parent, std::function<void(std::string, int)> accepted);

    // Opens it, window-modal, on the plan's values in language.
    void Ask(const std::string& title, int cruisingAltitudeFeet, Language language);

  private:
    std::function<void(std::string, int)> accepted_;
    QLabel* titleCaption_;
    QLineEdit* title_;
    QLabel* altitudeCaption_;
    QSpinBox* altitude_;
};

}  // namespace quorvel::viewer::app
