// The window as a moving map: zoom keeping its place, the wheel, dragging,
// following the aircraft, its trail, the icon under the pointer, the layers'
// check marks, labels over obstacles and the legend strip.

#include "viewer/core/aircraft/moving_map.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qtshared/twips.h"
#include "simlink/tests/stand_in.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/aircraft_icon.h"
#include "viewer/app/tests/program_folder.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer::app::testing {
namespace {

// The part of the canvas (0 to 1 down and across) under a point of the view.
QPointF Under(const MainWindow& window, QPoint inView) {
    const QWidget* canvas = window.Canvas();
    return QPointF((inView.y() - canvas->y()) / static_cast<double>(canvas->height()),
                   (inView.x() - canvas->x()) / static_cast<double>(canvas->width()));
}

void Wheel(QWidget* canvas, QPoint at, int delta) {
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
}

void Drag(QWidget* canvas, QPoint from, QPoint by) {
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, from + by);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);
}

class MovingMapTest : public WindowFixture {
  protected:
    QWidget* View() { return Child("Picture1"); }
    QPoint ViewCentre() { return View()->rect().center(); }

    void ScrollTo(int vertical, int horizontal) {
        Child<QScrollBar>("VScroll1")->setValue(vertical);
        Child<QScrollBar>("HScroll1")->setValue(horizontal);
    }

    // Whether the view follows the aircraft, as the View menu's check mark
    // shows it; the tool bar's button shows the same.
    bool Following() {
        const bool checked = Child<QAction>("mnu_FollowAircraft")->isChecked();
        EXPECT_EQ(Child<QToolButton>("cmd_FollowAircraft")->isChecked(), checked);
        EXPECT_EQ(window->Moving().Follow, checked);
        return checked;
    }

    // The stand-in's aircraft south-east of the first view: following
    // scrolls the view after it.
    std::unique_ptr<simlink::testing::StandIn> SimulatorSouthEast() {
        return std::make_unique<simlink::testing::StandIn>(
            session, std::vector<std::string>{"--at", "48.0,12.5"});
    }

    const std::string session = folder.Path() + "/sim-session";

    // The aircraft icon's centre on the canvas (pixels), once a position was read.
    std::optional<QPointF> IconCentreNow() {
        if (!window->Moving().Aircraft) {
            return std::nullopt;
        }
        return IconCentre(AircraftIconCorner(CanvasSize(window->State()), window->Moving()));
    }
};

// Two pixels of the canvas, as a part of it: the canvas's place is rounded
// to pixels and the scroll bars' values to steps of 1.5 twips.
double Slack(const MainWindow& window) {
    return 2.0 / window.Canvas()->width();
}

TEST_F(MovingMapTest, ZoomCommandsKeepThePlaceAtTheViewsCentre) {
    Start();
    Child<QToolButton>("cmd_ZoomIn")->click();
    ScrollTo(1500, 1200);
    const QPointF before = Under(*window, ViewCentre());
    Child<QToolButton>("cmd_ZoomIn")->click();
    ASSERT_EQ(window->State().ZoomLevel, 3);
    EXPECT_NEAR(Under(*window, ViewCentre()).x(), before.x(), Slack(*window));
    EXPECT_NEAR(Under(*window, ViewCentre()).y(), before.y(), Slack(*window));
    Child<QAction>("mnu_ZoomOut")->trigger();
    ASSERT_EQ(window->State().ZoomLevel, 2);
    EXPECT_NEAR(Under(*window, ViewCentre()).x(), before.x(), 2 * Slack(*window));
    EXPECT_NEAR(Under(*window, ViewCentre()).y(), before.y(), 2 * Slack(*window));
}

TEST_F(MovingMapTest, WheelZoomsAroundThePointUnderThePointer) {
    Start();
    Child<QToolButton>("cmd_ZoomIn")->click();
    ScrollTo(2000, 1500);
    const QPoint pointer(View()->width() / 4, View()->height() * 3 / 4);
    const QPoint onCanvas = window->Canvas()->mapFromParent(pointer);
    const QPointF before = Under(*window, pointer);
    Wheel(window->Canvas(), onCanvas, 120);
    ASSERT_EQ(window->State().ZoomLevel, 3);
    EXPECT_NEAR(Under(*window, pointer).x(), before.x(), Slack(*window));
    EXPECT_NEAR(Under(*window, pointer).y(), before.y(), Slack(*window));
    EXPECT_TRUE(Child("cmd_ZoomOut")->isEnabled());
    EXPECT_FALSE(Child("cmd_ZoomIn")->isEnabled());
    Wheel(window->Canvas(), window->Canvas()->mapFromParent(pointer), -120);
    ASSERT_EQ(window->State().ZoomLevel, 2);
    EXPECT_NEAR(Under(*window, pointer).x(), before.x(), 2 * Slack(*window));
    EXPECT_NEAR(Under(*window, pointer).y(), before.y(), 2 * Slack(*window));
}

// A larger window once moved the canvas off the bars' reckoning, and the
// wheel then zoomed far from the pointer.
TEST_F(MovingMapTest, TheWheelsAnchorHoldsAfterAResize) {
    Start();
    Child<QToolButton>("cmd_ZoomIn")->click();
    for (const QSize size : {QSize(1000, 900), QSize(520, 480)}) {
        window->resize(size);
        QTest::qWait(0);
        const QPoint pointer(View()->width() / 3, View()->height() / 3);
        const QPointF before = Under(*window, pointer);
        Wheel(window->Canvas(), window->Canvas()->mapFromParent(pointer), 120);
        ASSERT_EQ(window->State().ZoomLevel, 3);
        EXPECT_NEAR(Under(*window, pointer).x(), before.x(), Slack(*window)) << size.width();
        EXPECT_NEAR(Under(*window, pointer).y(), before.y(), Slack(*window)) << size.width();
        Wheel(window->Canvas(), window->Canvas()->mapFromParent(pointer), -120);
    }
}

TEST_F(MovingMapTest, FineWheelStepsAddUpToOneZoomStep) {
    Start();
    for (int i = 0; i < 3; ++i) {
        Wheel(window->Canvas(), QPoint(100, 100), 40);
    }
    EXPECT_EQ(window->State().ZoomLevel, 2);
}

TEST_F(MovingMapTest, DragWithTheLeftButtonPansAndTheScrollBarsFollow) {
    Start();
    Child<QToolButton>("cmd_ZoomIn")->click();
    ScrollTo(2000, 2000);
    const QPoint before = window->Canvas()->pos();
    Drag(window->Canvas(), QPoint(400, 400), QPoint(-30, 20));
    // The map moves with the pointer: 30 pixels left, 20 down.
    EXPECT_EQ(Child<QScrollBar>("HScroll1")->value(), 2000 + 30 * 15 * 2 / 3);
    EXPECT_EQ(Child<QScrollBar>("VScroll1")->value(), 2000 - 20 * 15 * 2 / 3);
    EXPECT_EQ(window->Canvas()->pos(), before + QPoint(-30, 20));
    EXPECT_EQ(window->State().HScroll1.Value, 2300);
}

struct ManualMove {
    const char* name;
    std::function<void(MainWindow&)> move;
};

class FollowOffTest : public MovingMapTest, public ::testing::WithParamInterface<ManualMove> {};

TEST_P(FollowOffTest, MovingTheViewByHandTurnsFollowOffAndRemembersIt) {
    folder.WriteConfig(
        "[Sprache]\nLanguage=English\nFollowAircraft=1\n\n[Daten]\nSchluessel=RJ0937\n");
    Start();
    ASSERT_TRUE(Following());
    GetParam().move(*window);
    EXPECT_FALSE(Following());
    EXPECT_NE(folder.ReadConfig().find("FollowAircraft=0"), std::string::npos);
    Child<QAction>("mnu_FollowAircraft")->trigger();
    EXPECT_TRUE(Following());
    EXPECT_NE(folder.ReadConfig().find("FollowAircraft=1"), std::string::npos);
}

// The key F and the tool bar's button turn following back on after a hand
// moved the view; a second F or click turns it off, and the button and the
// menu item show which. The view comes back to the aircraft at once, and
// config.ini keeps each choice.
TEST_F(MovingMapTest, TheKeyFAndTheToolButtonTurnFollowBackOn) {
    const auto simulator = SimulatorSouthEast();
    Start(session);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(window->Moving().Aircraft && !window->Moving().Stale, 3000);
    ASSERT_FALSE(Following());
    QTest::keyClick(window.get(), Qt::Key_F);
    EXPECT_TRUE(Following());
    EXPECT_GT(window->State().VScroll1.Value, 0);  // the view went to the aircraft
    EXPECT_NE(folder.ReadConfig().find("FollowAircraft=1"), std::string::npos);
    auto* button = Child<QToolButton>("cmd_FollowAircraft");
    auto* item = Child<QAction>("mnu_FollowAircraft");
    EXPECT_TRUE(button->isChecked());
    QTest::keyClick(window.get(), Qt::Key_F);  // a second F turns it off
    EXPECT_FALSE(Following());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(item->isChecked());
    EXPECT_NE(folder.ReadConfig().find("FollowAircraft=0"), std::string::npos);
    QTest::keyClick(window.get(), Qt::Key_F);
    EXPECT_TRUE(Following());
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(item->isChecked());
    Drag(window->Canvas(), QPoint(200, 200), QPoint(40, 40));
    EXPECT_FALSE(Following());
    button->click();
    EXPECT_TRUE(Following());
    EXPECT_NE(folder.ReadConfig().find("FollowAircraft=1"), std::string::npos);
    button->click();
    EXPECT_FALSE(Following());
    EXPECT_NE(folder.ReadConfig().find("FollowAircraft=0"), std::string::npos);
    EXPECT_EQ(button->toolTip(), "Follow Aircraft (F)");
}

struct KeptFollow {
    const char* name;
    const char* line;  // of section Sprache
    bool following;
};

class FollowAtStartTest : public MovingMapTest, public ::testing::WithParamInterface<KeptFollow> {};

// Follow comes back as config.ini keeps it, and the start writes nothing
// back, not even while the view follows the aircraft's first positions.
TEST_P(FollowAtStartTest, IsRestoredAndNotWrittenByTheStart) {
    const std::string config = std::string("[Sprache]\nLanguage=English\n") + GetParam().line +
                               "\n[Daten]\nSchluessel=RJ0937\n";
    folder.WriteConfig(config);
    const auto written = std::filesystem::last_write_time(folder.ConfigFile());
    const auto simulator = SimulatorSouthEast();
    Start(session);
    EXPECT_EQ(Following(), GetParam().following);
    QTRY_VERIFY_WITH_TIMEOUT(window->Moving().Aircraft && !window->Moving().Stale, 3000);
    QTest::qWait(1100);  // two more ticks
    EXPECT_EQ(Following(), GetParam().following);
    EXPECT_EQ(window->State().VScroll1.Value > 0, GetParam().following);
    EXPECT_EQ(folder.ReadConfig(), config);
    EXPECT_EQ(std::filesystem::last_write_time(folder.ConfigFile()), written);
}

INSTANTIATE_TEST_SUITE_P(Kept, FollowAtStartTest,
                         ::testing::Values(KeptFollow{"On", "FollowAircraft=1\n", true},
                                           KeptFollow{"Off", "FollowAircraft=0\n", false},
                                           KeptFollow{"NotKept", "", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Moves, FollowOffTest,
    ::testing::Values(
        ManualMove{"ScrollBar",
                   [](MainWindow& w) {
                       w.findChild<QScrollBar*>("VScroll1")
                           ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                   }},
        ManualMove{"Drag",
                   [](MainWindow& w) { Drag(w.Canvas(), QPoint(200, 200), QPoint(-10, -10)); }},
        ManualMove{"Wheel", [](MainWindow& w) { Wheel(w.Canvas(), QPoint(50, 50), 120); }}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(MovingMapTest, FollowKeepsTheAircraftInTheViewsMiddleAndZoomButtonsKeepFollowing) {
    std::filesystem::create_directories(session);
    simlink::testing::StandIn simulator(session, {"--at", "53.6,13.9"});
    Start(session);
    Child<QToolButton>("cmd_ZoomIn")->click();
    Child<QAction>("mnu_FollowAircraft")->trigger();
    // The icon painted where it is, and that place in the view's middle part.
    const auto inMiddle = [&] {
        const std::optional<QPointF> icon = IconCentreNow();
        if (!icon || IconShownAt(Painted(*window->Canvas()), *icon) < 1) {
            return false;
        }
        const QPoint centre = window->Canvas()->mapTo(View(), icon->toPoint());
        const QSize view = View()->size();
        return std::abs(centre.x() - view.width() / 2) <= view.width() / 4 &&
               std::abs(centre.y() - view.height() / 2) <= view.height() / 4;
    };
    QTRY_VERIFY_WITH_TIMEOUT(inMiddle(), 3000);
    Child<QToolButton>("cmd_ZoomIn")->click();
    EXPECT_TRUE(Following());
    QTRY_VERIFY_WITH_TIMEOUT(inMiddle(), 3000);
}

TEST_F(MovingMapTest, HoveringTheAircraftIconKeepsThePositionReadOutLive) {
    std::filesystem::create_directories(session);
    simlink::testing::StandIn simulator(session, {"--at", "54.5,7.0"});
    Start(session);
    // Off its designed place (154, 250) to the aircraft's, near the corner.
    QTRY_VERIFY_WITH_TIMEOUT(
        IconCentreNow() && IconCentreNow()->x() < 110 && IconCentreNow()->y() < 110, 3000);
    ASSERT_EQ(IconShownAt(Painted(*window->Canvas()), *IconCentreNow()), 1.0);
    const QPoint centre = window->Canvas()->mapToGlobal(IconCentreNow()->toPoint());
    // The pointer over the icon is over the map.
    EXPECT_EQ(QApplication::widgetAt(centre), window->Canvas());
    // Sent straight to the canvas: not every platform turns a moved cursor into
    // a move event.
    QMouseEvent move(QEvent::MouseMove, window->Canvas()->mapFromGlobal(centre), centre,
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->Canvas(), &move);
    EXPECT_NEAR(window->State().PointerLatitude, 54.5, 8.0 / window->Canvas()->height());
    EXPECT_NEAR(window->State().PointerLongitude, 7.0, 9.0 / window->Canvas()->width());
}

TEST_F(MovingMapTest, TrailFollowsTheFlightAcrossZoomStepsAndIsCleared) {
    std::filesystem::create_directories(session);
    simlink::testing::StandIn simulator(session, {"--speed", "20000"});
    Start(session);
    QTRY_VERIFY_WITH_TIMEOUT(window->Moving().Track.Line().size() >= 3, 5000);
    const auto trailPixels = [&] {
        const QImage image = window->Canvas()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 170 && c.green() < 80 && c.blue() > 130 ? 1 : 0;
            }
        }
        return count;
    };
    // Its first stretch lies under the aircraft's symbol.
    QTRY_VERIFY_WITH_TIMEOUT(trailPixels() > 10, 5000);
    Child<QToolButton>("cmd_ZoomIn")->click();
    EXPECT_GE(window->Moving().Track.Line().size(), 3u);
    // Drawn again on the next zoom step's map, where the view, following the
    // aircraft, shows it: zooming keeps the view's centre, which the flight
    // may have left.
    QTest::keyClick(window.get(), Qt::Key_F);
    QTRY_VERIFY_WITH_TIMEOUT(trailPixels() > 10, 3000);
    Child<QAction>("mnu_ClearTrail")->trigger();
    EXPECT_TRUE(window->Moving().Track.Line().empty());
    EXPECT_EQ(trailPixels(), 0);
}

TEST_F(MovingMapTest, TerrainButtonSwitchesTheBackgroundBackToThePlainMap) {
    Start();
    auto* terrain = Child<QToolButton>("cmd_ViewTerrain");
    terrain->click();
    EXPECT_NE(window->State().Picture2.Picture.find("Terrain_25"), std::string::npos);
    EXPECT_TRUE(Child<QAction>("mnu_ViewTerrain")->isChecked());
    terrain->click();
    EXPECT_NE(window->State().Picture2.Picture.find("Normal_25"), std::string::npos);
    EXPECT_FALSE(terrain->isChecked());
}

TEST_F(MovingMapTest, AddedMenuItemsSpeakTheChosenLanguage) {
    Start();
    EXPECT_EQ(Child<QAction>("mnu_FollowAircraft")->text(), "Follow Aircraft");
    Child<QAction>("mnu_de")->trigger();
    EXPECT_EQ(Child<QAction>("mnu_FollowAircraft")->text(), "Flugzeug folgen");
    EXPECT_EQ(Child<QAction>("mnu_ViewWater")->text(), "Gewässer einblenden");
    EXPECT_EQ(Child<QAction>("mnu_ClearTrail")->text(), "Flugspur löschen");
    EXPECT_EQ(Child("cmd_ViewWater")->toolTip(), "Gewässer einblenden");
}

// A city's name among obstacles that leave it no free place: the name still
// stands, and is drawn over the obstacles' pictures it lies on, even when the
// obstacles were switched on last (their redraw puts them over the cities'
// markers).
TEST_F(MovingMapTest, CityNamesStandAboveObstacleMarkers) {
    const QSize map = QImageReader(QString(QUORVEL_PACKAGE_DATA) + "/Normal_25.jpg").size();
    const double lonPerPixel = 9.0 / map.width();
    const double latPerPixel = 8.0 / map.height();
    std::string rows = "INSERT INTO Staedte VALUES ('Wolkenkuckucksheim', 17, '51,0', '10,0');";
    const auto text = [](double degrees) {
        return QString::number(degrees, 'f', 6).replace('.', ',').toStdString();
    };
    // Every 10 pixels, wider and higher than any place of the name, but not
    // on the city's own marker.
    for (int down = -30; down <= 30; down += 10) {
        for (int across = -170; across <= 170; across += 10) {
            if (std::abs(down) < 15 && std::abs(across) < 15) {
                continue;
            }
            const double lat = 51 - down * latPerPixel;
            const double lon = 10 + across * lonPerPixel;
            rows += "INSERT INTO Objects VALUES ('Mast', 1, 3, 51, 10, '" + Hidden(text(lat)) +
                    "', '" + Hidden(text(lon)) + "');";
        }
    }
    folder.Exec(rows);
    Start();
    Child<QToolButton>("cmd_SetObjects")->click();
    const QImage obstaclesOnly = window->Canvas()->grab().toImage();
    Child<QToolButton>("cmd_SetCity")->click();
    Child<QToolButton>("cmd_SetObjects")->click();
    Child<QToolButton>("cmd_SetObjects")->click();  // off and on: the objects are redrawn last
    const QImage both = window->Canvas()->grab().toImage();
    const MarkerPoolModel& pool = window->State().MarkerPool;
    const MarkerLabel* name = nullptr;
    for (int n = 1; n <= pool.Count(); ++n) {
        if (pool.At(n).Source.Kind == MarkerKind::City) {
            name = &pool.LabelOf(n);
        }
    }
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->Visible);
    const QRect box = PxRect(name->Left, name->Top, name->Width, name->Height);
    const QImage picture(QString(QUORVEL_PACKAGE_DATA) + "/Object_03.gif");
    int changed = 0;
    for (const Marker& obstacle : pool.Markers()) {
        if (obstacle.Source.Kind != MarkerKind::Object) {
            continue;
        }
        const QPoint corner(Px(obstacle.Left), Px(obstacle.Top));
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QPoint at = corner + QPoint(x, y);
                if (box.contains(at) && qAlpha(picture.pixel(x, y)) == 255 &&
                    both.pixel(at) != obstaclesOnly.pixel(at)) {
                    ++changed;
                }
            }
        }
    }
    EXPECT_GT(changed, 0);
}

// Every land and water colour the terrain map shows inside Germany is in the
// legend strip: it explains the map, not heights that the map doesn't show.
TEST_F(MovingMapTest, LegendStripShowsTheTerrainMapsColours) {
    Start();
    const QImage map(QString(QUORVEL_PACKAGE_DATA) + "/Terrain_50.jpg");
    const QImage strip = Child<QLabel>("Img_Legend2")->pixmap().toImage();
    ASSERT_FALSE(strip.isNull());
    const auto inStrip = [&strip](QColor colour) {
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                const QColor c = strip.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <=
                    24) {
                    return true;
                }
            }
        }
        return false;
    };
    // Kassel, the Alps' foothills near Munich, the North Sea.
    const GeoPoint places[] = {{51.2, 9.6}, {47.7, 11.3}, {54.5, 7.5}};
    for (const GeoPoint& place : places) {
        const MapPoint at = GeoToCanvas({Twips(map.width()), Twips(map.height())}, place);
        const QColor colour = map.pixelColor(Px(at.Left), Px(at.Top));
        EXPECT_TRUE(inStrip(colour))
            << place.Latitude << " " << place.Longitude << " " << colour.name().toStdString();
    }
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
