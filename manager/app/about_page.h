#pragma once
// The about page (Frame3), which lies over the other pages while it shows.
// Its Timer1 ticks every ten seconds for the whole run and hides it at every
// tick, however long it has been showing.

#include <QFrame>

class QTimer;

namespace quorvel::manager::app {

class CaptionedControls;

class AboutPage : public QFrame {
    Q_OBJECT
  public:
    // Keeps the lines whose texts follow the language in captions.
    AboutPage(QWidget* parent, CaptionedControls& captions);

    // Starts Timer1; from the window's load on it is never stopped.
    void StartTimer();

  private:
    QTimer* hideTimer_;
};

}  // namespace quorvel::manager::app
