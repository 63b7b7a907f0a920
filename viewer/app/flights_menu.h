#pragma once
// The menu "Flüge" / "Flights" (mnu_Flights) before the help menu, its item
// (mnu_Logbook) opening the logbook window. Without a record this run the
// item is there but disabled.

#include <QPointer>

#include "viewer/app/logbook_dialogs.h"
#include "viewer/app/logbook_window.h"
#include "viewer/core/language.h"
#include "viewer/core/record/recorder.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quorvel::viewer::app {

class FlightsMenu {
  public:
    // The menu goes into bar before the menu before; the logbook window
    // opens over window and shows its chosen flight through showOnMap.
    // recorder: none without a record.
    FlightsMenu(QMenuBar& bar, QMenu* before, QWidget& window, record::Recorder* recorder,
                LogbookDialogs dialogs, ShowOnMap showOnMap);

    void ShowLanguage(Language language);
    // A flight ended and is in the logbook: an open logbook window lists it.
    void FlightLogged();

  private:
    void OpenLogbook();

    QWidget& window_;
    record::Recorder* recorder_;
    LogbookDialogs dialogs_;
    ShowOnMap showOnMap_;
    Language language_ = Language::English;
    QMenu* menu_;
    QAction* item_;
    QPointer<LogbookWindow> logbook_;  // once opened; the main window owns it
};

}  // namespace quorvel::viewer::app
