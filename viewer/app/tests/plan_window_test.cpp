// The flight plan in the window: opened through the menu's code path (the
// file dialogs aside), its route painted on the map, its line in the status
// line, refused files told and the plan before kept, saved whole as .PLN and
// GPX, reopened at the next start, and flown with the next waypoint moving on.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <optional>
#include <string>

#include "qtshared/twips.h"
#include "settings/settings.h"
#include "simlink/tests/stand_in.h"
#include "testkit/file_bytes.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/plan_map_menu.h"
#include "viewer/app/plan_menu.h"
#include "viewer/app/tests/aircraft_icon.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app::testing {
namespace {

// As the simulator writes it: CR LF, a VOR, a user point, an unknown key.
constexpr const char* kRundflug =
    "[flightplan]\r\n"
    "AppVersion=9.1.40901\r\n"
    "title=Rundflug\r\n"
    "description=EDDF, EDDN\r\n"
    "type=VFR\r\n"
    "routetype=0\r\n"
    "cruising_altitude=4500\r\n"
    "departure_id=EDDF, N50* 01.98', E008* 34.26', +000364.00\r\n"
    "destination_id=EDDN, N49* 29.90', E011* 04.70', +001046.00\r\n"
    "departure_name=Frankfurt\r\n"
    "destination_name=Nuernberg\r\n"
    "waypoint.0=EDDF, A, N50* 01.98', E008* 34.26', +000364.00, \r\n"
    "waypoint.1=CHA, V, N49* 55.30', E009* 02.40', +004500.00, \r\n"
    "waypoint.2=WP1, U, N49* 40.00', E009* 50.00', +004500.00, \r\n"
    "waypoint.3=EDDN, A, N49* 29.90', E011* 04.70', +001046.00, \r\n";

constexpr GeoPoint kEddf{50 + 1.98 / 60, 8 + 34.26 / 60};
constexpr GeoPoint kCha{49 + 55.30 / 60, 9 + 2.40 / 60};
constexpr GeoPoint kWp1{49 + 40.00 / 60, 9 + 50.00 / 60};

// Violet for the route, magenta for the leg flown (route_painter.cpp).
const QColor kRoute(120, 40, 210);
const QColor kActive(235, 0, 235);

class PlanWindowTest : public WindowFixture {
  protected:
    std::string WritePlan(const char* name, const std::string& text) {
        const std::string path = folder.Path() + "/" + name;
        testkit::WriteBytes(path, text);
        return path;
    }

    PlanMenu& Plan() { return window->Plan(); }
    QString PlanLine() { return Child<QLabel>("lblPlan")->text(); }

    QPoint OnCanvas(GeoPoint position) {
        const MapPoint at = GeoToCanvas(CanvasSize(window->State()), position);
        return QPoint(Px(at.Left), Px(at.Top));
    }

    // Runs the item name of the map's context menu there; false where
    // the menu has no such item or it is disabled.
    bool RunMapItem(GeoPoint position, const char* name) {
        return RunMapItem(OnCanvas(position), name);
    }
    bool RunMapItem(QPoint point, const char* name) {
        const std::unique_ptr<QMenu> menu = Plan().MapMenu().At(point);
        auto* item = menu->findChild<QAction*>(name);
        if (item == nullptr || !item->isEnabled()) {
            return false;
        }
        item->trigger();
        return true;
    }

    // A drag with the left button on the canvas, from a point by pixels.
    static void Drag(QWidget* canvas, QPoint from, QPoint by) {
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, from + by);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);
    }

    std::vector<std::string> Route() {
        std::vector<std::string> ids;
        if (const plan::FlightPlan* plan = Plan().Room().Plan()) {
            for (const plan::Waypoint& waypoint : plan->Waypoints) {
                ids.push_back(waypoint.Id);
            }
        }
        return ids;
    }

    // The pixels of colour (give or take the antialiasing's blend) in a
    // square around the middle between a and b on the canvas.
    int PixelsBetween(GeoPoint a, GeoPoint b, const QColor& colour) {
        const QPoint middle = (OnCanvas(a) + OnCanvas(b)) / 2;
        return PixelsOf(Painted(*window->Canvas()), QRect(middle - QPoint(6, 6), QSize(13, 13)),
                        colour);
    }
    static int PixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                count += std::abs(pixel.red() - colour.red()) < 30 &&
                         std::abs(pixel.green() - colour.green()) < 30 &&
                         std::abs(pixel.blue() - colour.blue()) < 30;
            }
        }
        return count;
    }
};

TEST_F(PlanWindowTest, AnOpenedPlanIsDrawnNamedInTheStatusLineKeptAndClosed) {
    Start();
    const std::string path = WritePlan("Rundflug.PLN", kRundflug);
    EXPECT_EQ(PixelsBetween(kEddf, kCha, kRoute), 0);
    EXPECT_FALSE(Child<QAction>("mnu_PlanSaveAs")->isEnabled());

    ASSERT_TRUE(Plan().Open(QString::fromStdString(path)));
    EXPECT_EQ(PlanLine(), "Flight plan: Rundflug, 103.2 NM");
    EXPECT_TRUE(Child<QAction>("mnu_ViewRoute")->isChecked());
    EXPECT_TRUE(Child<QAction>("mnu_PlanSaveAs")->isEnabled());
    EXPECT_GT(PixelsBetween(kEddf, kCha, kRoute), 10);
    EXPECT_GT(PixelsBetween(kCha, kWp1, kRoute), 10);
    EXPECT_EQ(settings::ReadSetting("Ansicht", "FlightPlanFile", "", folder.ConfigFile()), path);
    EXPECT_EQ(settings::ReadSetting("Sprache", "Route", "", folder.ConfigFile()), "1");

    // The route's layer switched off hides the route, not the plan.
    Trigger("mnu_ViewRoute");
    EXPECT_EQ(PixelsBetween(kEddf, kCha, kRoute), 0);
    EXPECT_EQ(PlanLine(), "Flight plan: Rundflug, 103.2 NM");
    Trigger("mnu_ViewRoute");

    Trigger("mnu_de");
    EXPECT_EQ(PlanLine(), "Flugplan: Rundflug, 103,2 NM");
    EXPECT_EQ(Child<QAction>("mnu_FlightPlan")->text(), "Flugplan");

    Trigger("mnu_PlanClose");
    EXPECT_EQ(PlanLine(), "");
    EXPECT_EQ(PixelsBetween(kEddf, kCha, kRoute), 0);
    EXPECT_EQ(settings::ReadSetting("Ansicht", "FlightPlanFile", "x", folder.ConfigFile()), "");
}

// Each refusal names the file and its line; the plan shown before stays,
// and config.ini keeps its file.
TEST_F(PlanWindowTest, ADamagedOrMissingFileIsToldAndThePlanBeforeStays) {
    Start();
    const std::string good = WritePlan("Rundflug.PLN", kRundflug);
    ASSERT_TRUE(Plan().Open(QString::fromStdString(good)));
    std::string damaged = kRundflug;
    damaged.replace(damaged.find("N49* 55.30'"), 11, "N49* 5x.30'");
    const struct {
        std::string path;
        const char* told;
    } cases[] = {
        {WritePlan("Kaputt.PLN", damaged), "Kaputt.PLN, line 13: waypoint.1"},
        {WritePlan("Fremd.PLN", "[Bild]\r\nBreite=3\r\n"), "Fremd.PLN"},
        {folder.Path() + "/Fehlt.PLN", "Fehlt.PLN"},
    };
    for (const auto& c : cases) {
        const int boxes = folder.messageBoxes;
        EXPECT_FALSE(Plan().Open(QString::fromStdString(c.path))) << c.path;
        EXPECT_EQ(folder.messageBoxes, boxes + 1) << c.path;
        EXPECT_TRUE(folder.lastMessage.startsWith(c.told)) << folder.lastMessage.toStdString();
        EXPECT_EQ(PlanLine(), "Flight plan: Rundflug, 103.2 NM");
        EXPECT_EQ(settings::ReadSetting("Ansicht", "FlightPlanFile", "", folder.ConfigFile()),
                  good);
    }
    EXPECT_GT(PixelsBetween(kEddf, kCha, kRoute), 10);
}

// Unedited, the simulator's plan comes out byte for byte; the GPX holds the
// route's points; a file that can't be written is told, and nothing is left.
TEST_F(PlanWindowTest, APlanIsSavedWholeAsPlnAndGpx) {
    Start();
    ASSERT_TRUE(Plan().Open(QString::fromStdString(WritePlan("Rundflug.PLN", kRundflug))));
    const std::string copy = folder.Path() + "/Kopie.pln";
    ASSERT_TRUE(Plan().SaveAs(QString::fromStdString(copy)));
    EXPECT_EQ(testkit::ReadBytes(copy).value_or(""), kRundflug);
    EXPECT_EQ(settings::ReadSetting("Ansicht", "FlightPlanFile", "", folder.ConfigFile()), copy);

    const std::string gpx = folder.Path() + "/Rundflug.gpx";
    ASSERT_TRUE(Plan().SaveGpx(QString::fromStdString(gpx)));
    const std::string route = testkit::ReadBytes(gpx).value_or("");
    EXPECT_TRUE(route.starts_with("<?xml")) << route;
    std::size_t points = 0;
    for (std::size_t at = route.find("<rtept"); at != std::string::npos;
         at = route.find("<rtept", at + 1)) {
        ++points;
    }
    EXPECT_EQ(points, 4u);
    EXPECT_NE(route.find("<name>CHA</name>"), std::string::npos);

    const int boxes = folder.messageBoxes;
    const std::string nowhere = folder.Path() + "/no such folder/Rundflug.pln";
    EXPECT_FALSE(Plan().SaveAs(QString::fromStdString(nowhere)));
    EXPECT_EQ(folder.messageBoxes, boxes + 1);
    EXPECT_TRUE(folder.lastMessage.contains("Rundflug.pln")) << folder.lastMessage.toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));
    EXPECT_EQ(settings::ReadSetting("Ansicht", "FlightPlanFile", "", folder.ConfigFile()), copy);
}

TEST_F(PlanWindowTest, ThePlanOfTheLastRunIsOpenedAgainUnlessItIsGone) {
    const std::string path = WritePlan("Rundflug.PLN", kRundflug);
    Start();
    ASSERT_TRUE(Plan().Open(QString::fromStdString(path)));
    window.reset();
    Start();
    EXPECT_EQ(PlanLine(), "Flight plan: Rundflug, 103.2 NM");
    EXPECT_GT(PixelsBetween(kEddf, kCha, kRoute), 10);

    window.reset();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    Start();
    EXPECT_EQ(PlanLine(), "");
    // Opened without a word: the start's own box is the last one told.
    EXPECT_FALSE(folder.lastMessage.contains("Rundflug")) << folder.lastMessage.toStdString();
}

// Each reading moves the next waypoint on past those passed; the leg being
// flown is drawn in its own colour.
TEST_F(PlanWindowTest, FlyingThePlanShowsTheNextWaypointAndTheActiveLeg) {
    Start();
    ASSERT_TRUE(Plan().Open(QString::fromStdString(WritePlan("Rundflug.PLN", kRundflug))));
    EXPECT_EQ(PixelsBetween(kEddf, kCha, kActive), 0);
    const double hundredKnots = 100 * 1852.0 / 3600;
    Plan().AircraftRead(kEddf, hundredKnots);
    EXPECT_TRUE(PlanLine().contains("Next: CHA")) << PlanLine().toStdString();
    EXPECT_GT(PixelsBetween(kEddf, kCha, kActive), 10);
    EXPECT_EQ(PixelsBetween(kCha, kWp1, kActive), 0);

    Plan().AircraftRead(kCha, hundredKnots);
    EXPECT_TRUE(PlanLine().contains("Next: WP1")) << PlanLine().toStdString();
    EXPECT_EQ(PixelsBetween(kEddf, kCha, kActive), 0);
    EXPECT_GT(PixelsBetween(kCha, kWp1, kActive), 10);
}

// The whole road: the simulator's position through the link's tick.
TEST_F(PlanWindowTest, TheSimulatorsPositionMovesTheNextWaypointOn) {
    const std::string session = folder.Path() + "/sim-session";
    simlink::testing::StandIn simulator(session, {"--at", "49.9216667,9.04"});
    Start(session);
    ASSERT_TRUE(Plan().Open(QString::fromStdString(WritePlan("Rundflug.PLN", kRundflug))));
    QTRY_VERIFY_WITH_TIMEOUT(PlanLine().contains("Next: WP1"), 5000);
}

// Beside the leg CHA - WP1: one 0.4 NM north of it, one 3 NM south and
// nearer its start, and one far off.
TEST_F(PlanWindowTest, TheObstaclesAlongTheRouteAreListedAndAClickCentresTheMapOnOne) {
    const auto obstacle = [](const char* name, const char* lat, const char* lon) {
        return std::string("INSERT INTO Objects VALUES ('") + name + "', 7, 1, 0, 0, '" +
               Hidden(lat) + "', '" + Hidden(lon) + "');";
    };
    folder.Exec(obstacle("Mast Nahe", "49,80", "9,44") + obstacle("Mast Süd", "49,82", "9,20") +
                obstacle("Sender Fern", "51,0", "10,0"));
    Start();
    EXPECT_FALSE(Child<QAction>("mnu_PlanObstacles")->isEnabled());
    ASSERT_TRUE(Plan().Open(QString::fromStdString(WritePlan("Rundflug.PLN", kRundflug))));
    Trigger("mnu_PlanObstacles");
    auto* list = Child<QTreeWidget>("lstRouteObstacles");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const auto names = [list] {
        QStringList shown;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            shown << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
        }
        return shown;
    };
    EXPECT_EQ(names(), QStringList{"Mast Nahe | CHA – WP1"});

    // A wider corridor takes in the one south of the leg, in route order.
    Child<QDoubleSpinBox>("spnCorridor")->setValue(5);
    EXPECT_EQ(names(), (QStringList{"Mast Süd | CHA – WP1", "Mast Nahe | CHA – WP1"}));

    QTreeWidgetItem* nahe = list->topLevelItem(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(nahe).center());
    const std::optional<GeoPoint> found = window->State().FoundPlace;
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->Latitude, 49.80, 1e-9);
    EXPECT_NEAR(found->Longitude, 9.44, 1e-9);
    ASSERT_TRUE(window->State().KeptCentre.has_value());
    EXPECT_NEAR(window->State().KeptCentre->Latitude, 49.80, 1e-6);

    Trigger("mnu_PlanClose");
    EXPECT_FALSE(list->window()->isVisible());
}

// A plan made on the map: an airfield under the pointer becomes itself, an
// empty spot a user point; each change undone and redone; a waypoint deleted.
TEST_F(PlanWindowTest, APlanIsMadeOnTheMapWithUndoAndRedo) {
    folder.Exec(
        "INSERT INTO Airfields VALUES ('Frankfurt/Main', 'EDDF', 11, '50,0333', '8,5706');");
    Start();
    Click("cmd_SetAirport");
    const GeoPoint frankfurt{50.0333, 8.5706};
    EXPECT_FALSE(RunMapItem(frankfurt, "mnu_PlanDelete"));
    ASSERT_TRUE(RunMapItem(frankfurt, "mnu_PlanAddHere"));
    ASSERT_TRUE(RunMapItem(kWp1, "mnu_PlanAddHere"));
    EXPECT_EQ(Route(), (std::vector<std::string>{"EDDF", "WP1"}));
    const plan::FlightPlan& made = *Plan().Room().Plan();
    EXPECT_EQ(made.Waypoints[0].Type, plan::WaypointType::Airport);
    EXPECT_EQ(made.Waypoints[0].Name, "Frankfurt/Main");
    EXPECT_EQ(made.Waypoints[1].Type, plan::WaypointType::User);
    EXPECT_NEAR(made.Waypoints[1].Position.Latitude, kWp1.Latitude, 0.02);
    EXPECT_NEAR(made.Waypoints[1].Position.Longitude, kWp1.Longitude, 0.02);
    EXPECT_TRUE(Child<QAction>("mnu_ViewRoute")->isChecked());
    EXPECT_GT(PixelsBetween(frankfurt, kWp1, kRoute), 10);
    EXPECT_FALSE(Child<QAction>("mnu_PlanRedo")->isEnabled());

    Trigger("mnu_PlanUndo");
    EXPECT_EQ(Route(), std::vector<std::string>{"EDDF"});
    EXPECT_EQ(PixelsBetween(frankfurt, kWp1, kRoute), 0);
    Trigger("mnu_PlanRedo");
    EXPECT_EQ(Route(), (std::vector<std::string>{"EDDF", "WP1"}));
    EXPECT_GT(PixelsBetween(frankfurt, kWp1, kRoute), 10);

    ASSERT_TRUE(RunMapItem(kWp1, "mnu_PlanDelete"));
    EXPECT_EQ(Route(), std::vector<std::string>{"EDDF"});
    Trigger("mnu_PlanUndo");
    EXPECT_EQ(Route(), (std::vector<std::string>{"EDDF", "WP1"}));

    // Into the leg where it is clicked; beside it, no leg is offered.
    const QPoint middle = (OnCanvas(frankfurt) + OnCanvas(kWp1)) / 2;
    EXPECT_FALSE(RunMapItem(middle + QPoint(0, 30), "mnu_PlanInsert"));
    ASSERT_TRUE(RunMapItem(middle, "mnu_PlanInsert"));
    EXPECT_EQ(Route(), (std::vector<std::string>{"EDDF", "WP2", "WP1"}));
}

// A repaint of a small piece of the map in the middle of a long leg, far
// from both its ends, still draws the leg's line there.
TEST_F(PlanWindowTest, APieceOfTheMapFarFromALegsEndsShowsTheLegPassingThrough) {
    Start();
    const GeoPoint north{54.5, 6.5};
    const GeoPoint south{47.8, 13.5};
    const std::string text = std::string("[flightplan]\r\ntitle=Across\r\n") +
                             "waypoint.0=N, U, N54* 30.00', E006* 30.00', +000000.00, \r\n" +
                             "waypoint.1=S, U, N47* 48.00', E013* 30.00', +000000.00, \r\n";
    ASSERT_TRUE(Plan().Open(QString::fromStdString(WritePlan("Across.PLN", text))));
    const QPoint middle = (OnCanvas(north) + OnCanvas(south)) / 2;
    ASSERT_GT((OnCanvas(north) - middle).manhattanLength(), 400);
    const QImage piece = window->Canvas()
                             ->grab(QRect(middle - QPoint(10, 10), QSize(21, 21)))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(PixelsOf(piece, piece.rect(), kRoute), 10);
}

// A waypoint pressed on is dragged, not the map: where it is let go it
// becomes the airfield there, or a user point (a user point keeps its
// name); each drag one change undone at once; a press that barely moves, a
// drag off the route pans the map as before.
TEST_F(PlanWindowTest, AWaypointIsDraggedToAPlaceInsteadOfPanningTheMap) {
    folder.Exec("INSERT INTO Airfields VALUES ('Mainz-Finthen', 'EDFZ', 11, '49,9686', '8,1475');");
    Start();
    Click("cmd_SetAirport");
    const std::string path = WritePlan("Rundflug.PLN", kRundflug);
    const GeoPoint finthen{49.9686, 8.1475};
    const QPoint aside(40, 30);
    struct Case {
        const char* what;
        GeoPoint from;
        std::optional<GeoPoint> ontoPlace;  // else aside of where it was
        std::size_t index;
        const char* id;
        plan::WaypointType type;
    };
    const Case cases[] = {
        {"user point", kWp1, std::nullopt, 2, "WP1", plan::WaypointType::User},
        {"VOR off its place", kCha, std::nullopt, 1, "WP2", plan::WaypointType::User},
        {"onto an airfield", kWp1, finthen, 2, "EDFZ", plan::WaypointType::Airport},
    };
    QWidget* canvas = window->Canvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Plan().Open(QString::fromStdString(path)));
        const QPoint from = OnCanvas(c.from);
        const QPoint to = c.ontoPlace ? OnCanvas(*c.ontoPlace) : from + aside;
        const QPoint canvasAt = canvas->pos();
        Drag(canvas, from, to - from);
        EXPECT_EQ(canvas->pos(), canvasAt);
        const plan::Waypoint& moved = Plan().Room().Plan()->Waypoints.at(c.index);
        EXPECT_EQ(moved.Id, c.id);
        EXPECT_EQ(moved.Type, c.type);
        EXPECT_EQ(moved.AltitudeFeet, 4500);
        EXPECT_LE((OnCanvas(moved.Position) - to).manhattanLength(), 2);
        EXPECT_EQ(Route().size(), 4U);
        EXPECT_FALSE(PlanLine().contains("103.2 NM")) << PlanLine().toStdString();

        Trigger("mnu_PlanUndo");
        EXPECT_EQ(Route(), (std::vector<std::string>{"EDDF", "CHA", "WP1", "EDDN"}));
        EXPECT_FALSE(Child<QAction>("mnu_PlanUndo")->isEnabled());
    }

    Drag(canvas, OnCanvas(kWp1), QPoint(2, 1));
    EXPECT_FALSE(Child<QAction>("mnu_PlanUndo")->isEnabled());
    const QPoint canvasAt = canvas->pos();
    Drag(canvas, OnCanvas(kWp1) + aside, QPoint(-30, -20));
    EXPECT_NE(canvas->pos(), canvasAt);
    EXPECT_FALSE(Child<QAction>("mnu_PlanUndo")->isEnabled());
}

// "Direct to" waits for the aircraft's position, then flies from there
// straight to the waypoint, drawn as the leg flown.
TEST_F(PlanWindowTest, DirectToFliesFromTheAircraftToTheWaypoint) {
    Start();
    ASSERT_TRUE(Plan().Open(QString::fromStdString(WritePlan("Rundflug.PLN", kRundflug))));
    EXPECT_FALSE(RunMapItem(kWp1, "mnu_PlanDirectTo"));
    const GeoPoint aircraft{50.3, 8.4};
    Plan().AircraftRead(aircraft, 50);
    EXPECT_TRUE(PlanLine().contains("Next: CHA")) << PlanLine().toStdString();
    ASSERT_TRUE(RunMapItem(kWp1, "mnu_PlanDirectTo"));
    EXPECT_TRUE(PlanLine().contains("Next: WP1")) << PlanLine().toStdString();
    EXPECT_GT(PixelsBetween(aircraft, kWp1, kActive), 10);
    EXPECT_EQ(PixelsBetween(kEddf, kCha, kActive), 0);
}

// The dialog's values go into the plan and the saved file (the title in
// the file's code page); Cancel keeps the plan, each change is undone.
TEST_F(PlanWindowTest, TheTitleAndCruisingAltitudeAreSetInTheirDialog) {
    Start();
    ASSERT_TRUE(Plan().Open(QString::fromStdString(WritePlan("Rundflug.PLN", kRundflug))));
    const auto answer = [this](const QString& title, int feet, QDialogButtonBox::StandardButton b) {
        Trigger("mnu_PlanProperties");
        auto* dialog = Child<QDialog>("dlgPlanProperties");
        EXPECT_TRUE(dialog->isVisible());
        dialog->findChild<QLineEdit*>("txtPlanTitle")->setText(title);
        dialog->findChild<QSpinBox*>("spnCruisingAltitude")->setValue(feet);
        dialog->findChild<QDialogButtonBox*>()->button(b)->click();
        EXPECT_FALSE(dialog->isVisible());
    };
    answer("Nichts", 9000, QDialogButtonBox::Cancel);
    EXPECT_EQ(PlanLine(), "Flight plan: Rundflug, 103.2 NM");
    EXPECT_FALSE(Child<QAction>("mnu_PlanUndo")->isEnabled());

    answer("Über den Spessart", 6500, QDialogButtonBox::Ok);
    EXPECT_EQ(PlanLine(), "Flight plan: Über den Spessart, 103.2 NM");
    const std::string copy = folder.Path() + "/Spessart.pln";
    ASSERT_TRUE(Plan().SaveAs(QString::fromStdString(copy)));
    const std::string saved = testkit::ReadBytes(copy).value_or("");
    EXPECT_NE(saved.find("title=\xDC"
                         "ber den Spessart\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("cruising_altitude=6500\r\n"), std::string::npos) << saved;

    Trigger("mnu_PlanUndo");
    Trigger("mnu_PlanUndo");
    EXPECT_EQ(PlanLine(), "Flight plan: Rundflug, 103.2 NM");
    EXPECT_EQ(Plan().Room().Plan()->CruisingAltitudeFeet, 4500);
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
