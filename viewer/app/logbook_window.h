#pragma once
// The logbook window (frmLogbook): the flights in a table (tblFlights),
// oldest first, and the commands on the chosen one: export as GPX or KML,
// rename, delete after a question; and the whole logbook as CSV. The
// record is the user's data: nothing is deleted without a yes. The chosen
// flight is shown on the map, for as long as it is chosen.

#include <QWidget>
#include <functional>
#include <optional>

#include "viewer/app/logbook_dialogs.h"
#include "viewer/app/record_export.h"
#include "viewer/core/language.h"
#include "viewer/core/record/recorder.h"

class QPushButton;
class QTableView;

namespace quorvel::viewer::app {

class LogbookModel;

// Shows a flight of the logbook on the map (nothing: none); false when its
// track can't be read.
using ShowOnMap = std::function<bool(const std::optional<record::LoggedFlight>& flight)>;

class LogbookWindow final : public QWidget {
  public:
    // A window of its own over parent, for as long as recorder lives.
    LogbookWindow(record::Recorder& recorder, LogbookDialogs dialogs, ShowOnMap showOnMap,
                  Language language, QWidget* parent);

    void ShowLanguage(Language language);
    // The logbook changed outside the window (a flight ended): shown anew.
    void FlightsChanged();

  private:
    void BuildButtons();
    void FitColumns();
    std::optional<record::LoggedFlight> Chosen() const;
    void ShowChoice();
    void ShowChosenOnMap();
    void Export(ExportFormat format);
    void Rename();
    void Delete();
    void Tell(const char* german, const char* english);

    record::Recorder& recorder_;
    LogbookDialogs dialogs_;
    ShowOnMap showOnMap_;
    Language language_;
    LogbookModel* model_;
    QTableView* table_;
    QPushButton* cmdExportGpx_ = nullptr;
    QPushButton* cmdExportKml_ = nullptr;
    QPushButton* cmdExportCsv_ = nullptr;
    QPushButton* cmdRename_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
};

}  // namespace quorvel::viewer::app
