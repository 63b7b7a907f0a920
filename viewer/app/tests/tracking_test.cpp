// The aircraft icon: on the simulator's position in every locale, out of
// sight without a simulator, and following the stand-in simulator's
// aircraft.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "qtshared/twips.h"
#include "simlink/tests/stand_in.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/aircraft_icon.h"
#include "viewer/app/tests/program_folder.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/core/moving_map.h"
#include "viewer/core/projection.h"

namespace quorvel::viewer::app::testing {
namespace {

class TrackingTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }

    // The icon's corner (canvas pixels) for the aircraft at position.
    QPoint CornerFor(MainWindow& window, GeoPoint position) {
        const CanvasState& canvas = window.State().Picture2;
        const MapPoint exact = GeoToCanvas({canvas.Width, canvas.Height}, position);
        return QPoint(Px(exact.Left - kAircraftIconSize.Width / 2),
                      Px(exact.Top - kAircraftIconSize.Height / 2));
    }

    ProgramFolder folder;
};

TEST_F(TrackingTest, WithoutASimulatorTheIconLeavesTheMap) {
    auto window = folder.Window();
    window->Load();
    window->show();
    // The first tick's failed reads put it at latitude 0, longitude 0, which
    // lies left of and below the canvas.
    QTRY_VERIFY_WITH_TIMEOUT(window->Moving().Aircraft.has_value(), 3000);
    const QPoint corner = CornerFor(*window, {0, 0});
    EXPECT_LT(corner.x(), 0);
    EXPECT_GT(corner.y(), window->Canvas()->height());
    EXPECT_EQ(IconShownAt(Painted(*window->Canvas()), QPoint(Px(2160), Px(3600))), 0);
    EXPECT_FALSE(simlink::LinkOpen(window->Link()));
}

TEST_F(TrackingTest, TheIconFollowsTheStandInSimulatorsAircraft) {
    const std::string session = folder.Path() + "/sim-session";
    auto window = folder.Window(session);
    QPoint place;
    {
        simlink::testing::StandIn simulator(session, {"--at", "52.5,13.4"});
        window->Load();
        window->show();
        ASSERT_TRUE(simlink::LinkOpen(window->Link()));
        // The icon's centre, not its corner, on the aircraft's position.
        place = CornerFor(*window, {52.5, 13.4});
        QTRY_COMPARE_WITH_TIMEOUT(IconShownAt(Painted(*window->Canvas()), place), 1.0, 3000);
    }
    // The simulator has gone: every read fails and the icon leaves the map.
    QTRY_VERIFY_WITH_TIMEOUT(!IsPosition(*window->Moving().Aircraft), 10000);
    EXPECT_EQ(IconShownAt(Painted(*window->Canvas()), place), 0);
}

// The position comes from the simulator as numbers: the system's decimal
// separator has no say in where the icon stands.
TEST_F(TrackingTest, TheIconStandsOnThePositionWhateverTheDecimalSeparator) {
    const std::string session = folder.Path() + "/sim-session";
    simlink::testing::StandIn simulator(session, {"--at", "52.5,13.25"});
    auto window = folder.Window(session);
    window->Load();
    window->show();
    const QPoint place = CornerFor(*window, {52.5, 13.25});
    for (const char* separator : {",", "."}) {
        window->State().DecimalSeparator = separator;
        QTest::qWait(600);  // a tick with this separator
        QTRY_COMPARE_WITH_TIMEOUT(IconShownAt(Painted(*window->Canvas()), place), 1.0, 3000);
        EXPECT_NEAR(window->Moving().Aircraft->Latitude, 52.5, 1e-9) << separator;
        EXPECT_NEAR(window->Moving().Aircraft->Longitude, 13.25, 1e-9) << separator;
    }
}

TEST_F(TrackingTest, ConnectCommandOpensTheLinkOnceTheSimulatorRuns) {
    const std::string session = folder.Path() + "/sim-session";
    auto window = folder.Window(session);
    window->Load();
    ASSERT_FALSE(simlink::LinkOpen(window->Link()));
    simlink::testing::StandIn simulator(session, {"--at", "50.0,8.5"});
    window->findChild<QToolButton*>("cmdFSConnect")->click();
    EXPECT_TRUE(simlink::LinkOpen(window->Link()));
    // A second connect leaves the open link as it is.
    window->findChild<QAction*>("mnu_FSConect")->trigger();
    EXPECT_TRUE(simlink::LinkOpen(window->Link()));
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
