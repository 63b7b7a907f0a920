// The logbook window over a record of a few flights: its rows in the
// window's language, the chosen flight on the map, the exports of the
// chosen flight and of the logbook, rename, and delete only after a yes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"
#include "viewer/app/flights_menu.h"
#include "viewer/app/main_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/record/recorder.h"
#include "viewer/core/view/view_centre.h"

namespace quorvel::viewer::app::testing {
namespace {

using record::TrackEntry;

constexpr GeoPoint kEgelsbach{49.9608, 8.6417};
constexpr GeoPoint kFinthen{49.9675, 8.1472};
// 2026-12-14 08:00 UTC.
constexpr std::int64_t kMorning = 1'797'235'200'000;

TrackEntry Fix(std::int64_t utc, GeoPoint at, double altitude, bool onGround) {
    TrackEntry entry;
    entry.UtcMilliseconds = utc;
    entry.Position = at;
    entry.AltitudeMetres = altitude;
    entry.GroundSpeedMetresPerSecond = onGround ? 0.0 : 50.0;
    entry.HeadingDegrees = 270.0;
    entry.OnGround = onGround;
    return entry;
}

// Flights from Egelsbach to Finthen, one every three hours from kMorning:
// taxi, 30 fixes in the air over ten minutes each, the landing roll.
void RecordFlights(const std::string& folder, int count) {
    record::RecordOpening opening;
    auto recorder = record::Recorder::Open(
        folder, {{"Egelsbach", "EDFE", kEgelsbach}, {"Mainz-Finthen", "EDFZ", kFinthen}}, opening);
    ASSERT_TRUE(recorder);
    for (int flight = 0; flight < count; ++flight) {
        std::int64_t utc = kMorning + flight * 3 * 3'600'000LL;
        std::vector<TrackEntry> entries;
        for (int i = 0; i < 8; ++i) {
            entries.push_back(Fix(utc += 2000, kEgelsbach, 125, true));
        }
        for (int i = 1; i <= 30; ++i) {
            const double part = i / 31.0;
            const GeoPoint at{
                kEgelsbach.Latitude + (kFinthen.Latitude - kEgelsbach.Latitude) * part,
                kEgelsbach.Longitude + (kFinthen.Longitude - kEgelsbach.Longitude) * part};
            entries.push_back(Fix(utc += 20'000, at, 150 + 40 * std::min(i, 31 - i), false));
        }
        for (int i = 0; i < 8; ++i) {
            entries.push_back(Fix(utc += 2000, kFinthen, 160, true));
        }
        for (const TrackEntry& entry : entries) {
            bool written = true;
            (void)recorder.value().Record(entry, written);
            ASSERT_TRUE(written);
        }
    }
    ASSERT_EQ(recorder.value().Flights().Count(), static_cast<std::size_t>(count));
}

std::string Read(const std::string& file) {
    return testkit::ReadBytes(base::Utf8ToPath(file)).value_or("");
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class LogbookWindowTest : public WindowFixture {
  protected:
    void OpenLogbook(int flights) {
        RecordFlights(folder.RecordFolder(), flights);
        Start();
        Trigger("mnu_Logbook");
        logbook = Child("frmLogbook");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(logbook));
        table = Child<QTableView>("tblFlights");
    }
    QString Cell(int row, int column) {
        return table->model()->index(row, column).data().toString();
    }
    QString Header(int column) {
        return table->model()->headerData(column, Qt::Horizontal).toString();
    }
    void ClickOn(const char* button) { logbook->findChild<QPushButton*>(button)->click(); }
    std::string ExportFile(const char* name) { return folder.Path() + "/" + name; }

    QWidget* logbook = nullptr;
    QTableView* table = nullptr;
};

TEST_F(LogbookWindowTest, TheLogbookListsTheFlightsInTheWindowsLanguage) {
    OpenLogbook(3);
    ASSERT_EQ(table->model()->rowCount(), 3);
    const struct {
        int column;
        const char* english;
        const char* german;
        const char* englishHeader;
        const char* germanHeader;
    } columns[] = {
        {0, "2026-12-14", "2026-12-14", "Date", "Datum"},
        {2, "Egelsbach (EDFE)", "Egelsbach (EDFE)", "From", "Von"},
        {3, "Mainz-Finthen (EDFZ)", "Mainz-Finthen (EDFZ)", "To", "Nach"},
        {4, "14:00", "14:00", "Takeoff (UTC)", "Start (UTC)"},
        {6, "0:09", "0:09", "Time in the air", "Flugzeit"},
        {7, "34.2", "34,2", "Distance (km)", "Strecke (km)"},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Cell(2, c.column), c.english);
        EXPECT_EQ(Header(c.column), c.englishHeader);
    }
    Trigger("mnu_de");
    EXPECT_EQ(logbook->windowTitle(), "Flüge");
    EXPECT_EQ(Child<QMenu>("mnu_Flights")->title(), "Flüge");
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Cell(2, c.column), QString::fromUtf8(c.german));
        EXPECT_EQ(Header(c.column), QString::fromUtf8(c.germanHeader));
    }
    // Nothing chosen: only the logbook's own export can run.
    EXPECT_FALSE(logbook->findChild<QPushButton*>("cmdDelete")->isEnabled());
    EXPECT_TRUE(logbook->findChild<QPushButton*>("cmdExportCsv")->isEnabled());
}

// The chosen flight's track and ends on the map, the view centred on it; it
// leaves the map when no flight is chosen, and with "Clear Trail".
TEST_F(LogbookWindowTest, TheChosenFlightIsShownOnTheMap) {
    OpenLogbook(2);
    Trigger("mnu_zoomIn");
    Trigger("mnu_zoomIn");  // the map larger than the view, which can move to the flight
    const QImage before = window->Canvas()->grab().toImage();
    const auto pixelAt = [this](const QImage& image, GeoPoint at, QPoint offset) {
        const MapPoint point = GeoToCanvas(CanvasSize(window->State()), at);
        return image.pixelColor(QPoint(Px(point.Left), Px(point.Top)) + offset);
    };
    // On each end's ring, beside the line, which comes to either end from the east or west.
    const QPoint ring(0, 6);
    table->selectRow(1);
    const std::optional<ShownFlight>& shown = window->Moving().Flight;
    ASSERT_TRUE(shown);
    // Its track holds the landing roll of the flight before, which is no part
    // of it; its line leaves the ground where the aircraft did.
    EXPECT_EQ(shown->Id, record::TrackIds(folder.RecordFolder())[1]);
    const std::vector<TrailPoint> line = shown->Track.Line();
    ASSERT_GE(line.size(), 30u);
    EXPECT_DOUBLE_EQ(line.front().Position.Longitude, kEgelsbach.Longitude);
    EXPECT_DOUBLE_EQ(line.back().Position.Longitude, kFinthen.Longitude);
    const GeoPoint centre = ShownCentre(window->State());
    EXPECT_NEAR(centre.Latitude, (kEgelsbach.Latitude + kFinthen.Latitude) / 2, 0.05);
    EXPECT_NEAR(centre.Longitude, (kEgelsbach.Longitude + kFinthen.Longitude) / 2, 0.05);
    QApplication::processEvents();
    const QImage shownImage = window->Canvas()->grab().toImage();
    const QColor takeoff = pixelAt(shownImage, shown->From, ring);
    const QColor landing = pixelAt(shownImage, shown->To, ring);
    EXPECT_TRUE(takeoff.green() > 120 && takeoff.red() < 80) << takeoff.name().toStdString();
    EXPECT_TRUE(landing.red() > 180 && landing.green() < 80) << landing.name().toStdString();

    table->clearSelection();
    EXPECT_FALSE(window->Moving().Flight);
    const QImage cleared = window->Canvas()->grab().toImage();
    EXPECT_EQ(pixelAt(cleared, kFinthen, ring), pixelAt(before, kFinthen, ring));
    table->selectRow(0);
    ASSERT_TRUE(window->Moving().Flight);
    Trigger("mnu_ClearTrail");
    EXPECT_FALSE(window->Moving().Flight);
    EXPECT_EQ(Cell(0, 2), "Egelsbach (EDFE)");  // the logbook keeps it

    // A flight whose track is gone: said, nothing shown.
    table->clearSelection();
    std::filesystem::remove(base::Utf8ToPath(
        record::TrackFile(folder.RecordFolder(), record::TrackIds(folder.RecordFolder()).front())));
    const int said = folder.messageBoxes;
    table->selectRow(0);
    EXPECT_FALSE(window->Moving().Flight);
    EXPECT_EQ(folder.messageBoxes, said + 1);
    EXPECT_EQ(folder.lastMessage, "The record of this flight can't be read.");
}

TEST_F(LogbookWindowTest, TheChosenFlightAndTheLogbookAreExported) {
    OpenLogbook(2);
    table->selectRow(1);
    const struct {
        const char* button;
        const char* file;
        std::vector<std::pair<std::string, std::size_t>> parts;  // and how often
    } exports[] = {
        {"cmdExportGpx",
         "flight.gpx",
         {{"<gpx", 1}, {"<trkpt", 46}, {"<time>2026-12-14T11:00:02Z</time>", 1}}},
        {"cmdExportKml",
         "flight.kml",
         {{"<kml", 1}, {"<altitudeMode>absolute", 2}, {"<coordinates>", 1}}},
        {"cmdExportCsv", "logbook.csv", {{"\r\n", 3}, {"Egelsbach (EDFE)", 2}}},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.button);
        folder.saveTo = ToQString(ExportFile(e.file));
        ClickOn(e.button);
        const std::string text = Read(ExportFile(e.file));
        for (const auto& [part, times] : e.parts) {
            EXPECT_EQ(Occurrences(text, part), times) << part;
        }
    }
    // Cancelled: the file there is kept as it was.
    folder.saveTo.clear();
    std::ofstream(ExportFile("flight.gpx"), std::ios::binary) << "mine";
    ClickOn("cmdExportGpx");
    EXPECT_EQ(Read(ExportFile("flight.gpx")), "mine");
    // A folder that isn't there: said, nothing written.
    folder.saveTo = ToQString(ExportFile("missing/flight.gpx"));
    const int said = folder.messageBoxes;
    ClickOn("cmdExportGpx");
    EXPECT_EQ(folder.messageBoxes, said + 1);
    EXPECT_EQ(folder.lastMessage, "The file could not be written.");
    EXPECT_FALSE(std::filesystem::exists(base::Utf8ToPath(ExportFile("missing/flight.gpx"))));
}

TEST_F(LogbookWindowTest, AFlightIsDeletedOnlyAfterAYes) {
    OpenLogbook(3);
    const std::string firstTrack =
        record::TrackFile(folder.RecordFolder(), record::TrackIds(folder.RecordFolder()).front());
    table->selectRow(0);
    ClickOn("cmdDelete");
    ASSERT_EQ(folder.questions.size(), 1u);
    EXPECT_TRUE(folder.questions[0].contains("Egelsbach (EDFE)"))
        << folder.questions[0].toStdString();
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_TRUE(std::filesystem::exists(base::Utf8ToPath(firstTrack)));

    folder.answerYes = true;
    ClickOn("cmdDelete");
    EXPECT_EQ(folder.questions.size(), 2u);
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(Cell(0, 4), "11:00");
    EXPECT_FALSE(std::filesystem::exists(base::Utf8ToPath(firstTrack)));
    // And so it stays after a restart.
    window.reset();
    Start();
    Trigger("mnu_Logbook");
    EXPECT_EQ(Child<QTableView>("tblFlights")->model()->rowCount(), 2);
}

TEST_F(LogbookWindowTest, ARenamedFlightKeepsItsNameAcrossARestart) {
    OpenLogbook(2);
    table->selectRow(1);
    folder.newName = "Abendrunde über dem Rhein";
    ClickOn("cmdRename");
    EXPECT_EQ(Cell(1, 1), "Abendrunde über dem Rhein");
    EXPECT_EQ(Cell(0, 1), "");
    // The window grows to show the longer name with every column.
    QApplication::processEvents();
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    // Still chosen, for the next command on it.
    EXPECT_TRUE(logbook->findChild<QPushButton*>("cmdExportGpx")->isEnabled());
    // Cancelled: the name stays.
    folder.newName.reset();
    ClickOn("cmdRename");
    EXPECT_EQ(Cell(1, 1), "Abendrunde über dem Rhein");
    window.reset();
    Start();
    Trigger("mnu_Logbook");
    EXPECT_EQ(Child<QTableView>("tblFlights")->model()->index(1, 1).data().toString(),
              "Abendrunde über dem Rhein");
}

// A flight that ends while the logbook is open is listed at once; without a
// record the menu's item can't be chosen.
TEST(FlightsMenu, AnOpenLogbookListsAFlightAsItEnds) {
    EnsureApplication();
    const testkit::TempFolder folder;
    const std::string records = folder.File("record");
    RecordFlights(records, 1);
    record::RecordOpening opening;
    auto recorder = record::Recorder::Open(records, {}, opening);
    ASSERT_TRUE(recorder);
    QWidget window;
    QMenuBar bar(&window);
    const ShowOnMap noMap = [](const std::optional<record::LoggedFlight>&) { return true; };
    FlightsMenu menu(bar, nullptr, window, &recorder.value(), {}, noMap);
    window.findChild<QAction*>("mnu_Logbook")->trigger();
    auto* table = window.findChild<QTableView*>("tblFlights");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 1);

    std::int64_t utc = kMorning + 24 * 3'600'000LL;
    for (const auto& [ticks, onGround] : {std::pair{8, true}, {10, false}, {8, true}}) {
        for (int i = 0; i < ticks; ++i) {
            bool written = true;
            if (recorder.value().Record(Fix(utc += 5000, kEgelsbach, 200, onGround), written)) {
                menu.FlightLogged();
            }
        }
    }
    // The view's rows, not the model's: the view must have been told.
    EXPECT_EQ(table->verticalHeader()->count(), 2);

    FlightsMenu none(bar, nullptr, window, nullptr, {}, noMap);
    const QList<QAction*> items = window.findChildren<QAction*>("mnu_Logbook");
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items.back()->isEnabled());
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
