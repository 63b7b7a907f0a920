/*
 * Builds the logbook window on a LogbookModel of the recorder's flights, with a row of buttons,
 * and runs each command on the single chosen row through the given dialogs. Every change to the
 * logbook or the language ends in FlightsChanged. It reloads the model, widens the columns and the
 * window, refreshes the buttons and tells the map about the choice. A selection change likewise
 * refreshes the buttons and shows the chosen flight through showOnMap_.
 */
#include "viewer/app/logbook_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "qtshared/qt_text.h"
#include "viewer/app/logbook_model.h"
#include "viewer/core/record/logbook_csv.h"

namespace quorvel::viewer::app {
namespace {

struct Texts {
    const char* german;
    const char* english;
};

constexpr Texts kTitle{"Flüge", "Flights"};
constexpr Texts kExportGpx{"Als GPX exportieren …", "Export as GPX …"};
constexpr Texts kExportKml{"Als KML exportieren …", "Export as KML …"};
constexpr Texts kExportCsv{"Flugbuch als CSV …", "Logbook as CSV …"};
constexpr Texts kRename{"Umbenennen …", "Rename …"};
constexpr Texts kDelete{"Löschen …", "Delete …"};

// Any language other than German gets the English text.
QString Text(const Texts& texts, Language language) {
    return QString::fromUtf8(language == Language::German ? texts.german : texts.english);
}

// Creates a named button owned by parent and appends it to row, left to right.
QPushButton* Button(QWidget* parent, QLayout* row, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

}  // namespace

LogbookWindow::LogbookWindow(record::Recorder& recorder, LogbookDialogs dialogs,
                             ShowOnMap showOnMap, Language language, QWidget* parent)
    : QWidget(parent, Qt::Window),
      recorder_(recorder),
      dialogs_(std::move(dialogs)),
      showOnMap_(std::move(showOnMap)),
      language_(language),
      model_(new LogbookModel(recorder.Flights(), language, this)),
      table_(new QTableView(this)) {
    setObjectName("frmLogbook");
    table_->setObjectName("tblFlights");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are not edited in place; renaming goes through the name dialog.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Its size hint is its columns' width (the window's height is set).
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // A chosen row's bold headers would no longer fit their columns.
    table_->horizontalHeader()->setHighlightSections(false);
    // Rows a few pixels taller than the font's line height.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    BuildButtons();
    // Fires for the user's clicks and for selectRow after a rename, so the buttons and the map
    // follow both.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        ShowChoice();
        ShowChosenOnMap();
    });
    // Width 0 is only a start: ShowLanguage ends in FlightsChanged, whose FitColumns widens the
    // window to its columns.
    resize(0, 420);
    // Must come after BuildButtons, because it sets the buttons' captions.
    ShowLanguage(language);
}

// Wide enough for every column at once (grown only: the user's size is kept
// where it is wide enough).
void LogbookWindow::FitColumns() {
    // Lays out now, so that sizeHint includes the columns just resized.
    layout()->activate();
    resize(std::max(sizeHint().width(), width()), height());
}

void LogbookWindow::BuildButtons() {
    auto* row = new QHBoxLayout;
    cmdExportGpx_ = Button(this, row, "cmdExportGpx");
    cmdExportKml_ = Button(this, row, "cmdExportKml");
    cmdRename_ = Button(this, row, "cmdRename");
    cmdDelete_ = Button(this, row, "cmdDelete");
    row->addStretch();
    cmdExportCsv_ = Button(this, row, "cmdExportCsv");
    // The constructor's vertical layout, so the buttons go below the table.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(cmdExportGpx_, &QPushButton::clicked, this, [this] { Export(ExportFormat::Gpx); });
    connect(cmdExportKml_, &QPushButton::clicked, this, [this] { Export(ExportFormat::Kml); });
    connect(cmdExportCsv_, &QPushButton::clicked, this, [this] { Export(ExportFormat::Csv); });
    connect(cmdRename_, &QPushButton::clicked, this, [this] { Rename(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { Delete(); });
}

void LogbookWindow::ShowLanguage(Language language) {
    language_ = language;
    setWindowTitle(Text(kTitle, language));
    cmdExportGpx_->setText(Text(kExportGpx, language));
    cmdExportKml_->setText(Text(kExportKml, language));
    cmdExportCsv_->setText(Text(kExportCsv, language));
    cmdRename_->setText(Text(kRename, language));
    cmdDelete_->setText(Text(kDelete, language));
    FlightsChanged();
}

void LogbookWindow::FlightsChanged() {
    model_->Reload(language_);
    table_->resizeColumnsToContents();
    FitColumns();
    ShowChoice();
    ShowChosenOnMap();  // the list shown anew has no choice
}

std::optional<record::LoggedFlight> LogbookWindow::Chosen() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : model_->Flight(rows.front().row());
}

void LogbookWindow::ShowChoice() {
    const bool chosen = Chosen().has_value();
    // A selected row whose flight can't be read counts as no choice, which keeps these buttons
    // off.
    for (QPushButton* button : {cmdExportGpx_, cmdExportKml_, cmdRename_, cmdDelete_}) {
        button->setEnabled(chosen);
    }
    // The CSV export needs no choice, only at least one flight in the logbook.
    cmdExportCsv_->setEnabled(recorder_.Flights().Count() > 0);
}

void LogbookWindow::ShowChosenOnMap() {
    // Also called with nothing when no row is chosen; a false answer is told as an unreadable
    // record.
    if (!showOnMap_(Chosen())) {
        Tell("Die Aufzeichnung dieses Flugs kann nicht gelesen werden.",
             "The record of this flight can't be read.");
    }
}

void LogbookWindow::Export(ExportFormat format) {
    const std::optional<record::LoggedFlight> flight = Chosen();
    if (!flight && format != ExportFormat::Csv) {
        return;
    }
    // Without a choice only CSV gets this far, and an empty LoggedFlight goes to the name and
    // document calls.
    const record::LoggedFlight any = flight.value_or(record::LoggedFlight{});
    const QString file = dialogs_.SaveFile(this, ExportFileName(any, format), ExportFilter(format));
    // An empty path means the dialog was cancelled.
    if (file.isEmpty()) {
        return;
    }
    const auto document = ExportDocument(recorder_, any, format, language_ == Language::German);
    // No document means the record couldn't be read, and nothing is written.
    if (!document) {
        Tell("Die Aufzeichnung dieses Flugs kann nicht gelesen werden.",
             "The record of this flight can't be read.");
    } else if (!SaveText(file, *document)) {
        Tell("Die Datei konnte nicht geschrieben werden.", "The file could not be written.");
    }
}

void LogbookWindow::Rename() {
    const std::optional<record::LoggedFlight> flight = Chosen();
    if (!flight) {
        return;
    }
    const bool german = language_ == Language::German;
    const auto name = dialogs_.AskName(
        this, german ? "Name des Flugs:" : "Name of the flight:", ToQString(flight->Name));
    // Cancelled, or the same text given back, so there is nothing to write.
    if (!name || ToUtf8(*name) == flight->Name) {
        return;
    }
    // The stored name loses its surrounding spaces.
    if (!recorder_.Rename(flight->Id, ToUtf8(name->trimmed()))) {
        Tell("Das Flugbuch konnte nicht geschrieben werden.", "The logbook could not be written.");
    }
    // Taken before FlightsChanged, whose model reset leaves no selection.
    const int row = table_->selectionModel()->selectedRows().front().row();
    FlightsChanged();
    table_->selectRow(row);  // still the flight just renamed
}

void LogbookWindow::Delete() {
    const std::optional<record::LoggedFlight> flight = Chosen();
    if (!flight) {
        return;
    }
    const bool german = language_ == Language::German;
    // Fields 0, 2 and 3 are the date, the takeoff place and the landing place, following the
    // logbook's column order.
    const std::vector<std::string> fields = record::LogbookFields(*flight, german);
    const QString question =
        QString::fromUtf8(german ? "Den Flug vom %1 von %2 nach %3 löschen? Seine Aufzeichnung "
                                   "geht dabei verloren."
                                 : "Delete the flight of %1 from %2 to %3? Its record is lost.")
            .arg(ToQString(fields[0]), ToQString(fields[2]), ToQString(fields[3]));
    // Any answer but yes leaves the flight and its record untouched.
    if (!dialogs_.Ask(this, question)) {
        return;
    }
    if (!recorder_.Delete(flight->Id)) {
        Tell("Der Flug konnte nicht gelöscht werden.", "The flight could not be deleted.");
    }
    // Reloaded even after a failed delete, so the table shows what the logbook now holds.
    FlightsChanged();
}

void LogbookWindow::Tell(const char* german, const char* english) {
    // German or English by the window's language at the moment of the message.
    dialogs_.Tell(this, Text({german, english}, language_));
}

}  // namespace quorvel::viewer::app
