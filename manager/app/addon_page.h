#pragma once
// The add-on page (Frame2): per add-on a toggle label over its indicator, a
// text box with its folder and a button for the folder chooser.

#include <QFrame>
#include <cstddef>

#include "manager/app/window_controls.h"

namespace quorvel::manager::app {

class AddonPage : public QFrame {
    Q_OBJECT
  public:
    // Keeps each add-on's indicator and folder box in its row of areas.
    AddonPage(QWidget* parent, AreaWidgetTable& areas);

  signals:
    void addonClicked(std::size_t area);
    void chooserClicked(std::size_t area);
};

}  // namespace quorvel::manager::app
