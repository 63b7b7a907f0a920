// The aircraft icon: the tick's conversion of the simulator's position texts,
// the icon out of sight without a simulator, and following the stand-in
// simulator's aircraft.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "qtshared/twips.h"
#include "simlink/core/records.h"
#include "simlink/tests/child_process.h"
#include "simlink/tests/stand_in.h"
#include "viewer/app/aircraft_tracking.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/program_folder.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/app/window_controls.h"
#include "viewer/core/map_point.h"
#include "viewer/core/projection.h"

namespace quorvel::viewer::app::testing {
namespace {

struct TextCase {
    const char* separator;
    const char* latitude;
    const char* longitude;
    double expectedLatitude;
    double expectedLongitude;
};

class ProjectAircraftTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProjectAircraftTest, ReadsTheTextsInTheSystemsNumberForm) {
    const TextCase& c = GetParam();
    ViewerState state;
    state.Picture2.Width = 9000;
    state.Picture2.Height = 8000;
    state.DecimalSeparator = c.separator;
    const IconPlace place = ProjectAircraft(state, {c.latitude, c.longitude});
    ViewerState expected;
    expected.Picture2 = state.Picture2;
    ProjectToMap(expected, c.expectedLatitude, c.expectedLongitude);
    EXPECT_DOUBLE_EQ(place.Top, expected.MapTop);
    EXPECT_DOUBLE_EQ(place.Left, expected.MapLeft);
}

INSTANTIATE_TEST_SUITE_P(Separators, ProjectAircraftTest,
                         ::testing::Values(TextCase{".", "52.5", "13.25", 52.5, 13.25},
                                           TextCase{".", "52,5", "13,25", 52.5, 13.25},
                                           TextCase{",", "52,5", "13,25", 52.5, 13.25},
                                           TextCase{",", "52.5", "13.25", 52.5, 13.25},
                                           TextCase{".", "-0.5", "0", -0.5, 0}));

TEST(ProjectAircraft, TextThatIsNoNumberKeepsTheLastProjection) {
    ViewerState state;
    state.MapTop = 123;
    state.MapLeft = 456;
    const IconPlace place = ProjectAircraft(state, {"52.5", "not a number"});
    EXPECT_EQ(place.Top, 123);
    EXPECT_EQ(place.Left, 456);
}

class TrackingTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }
    ProgramFolder folder;
};

TEST_F(TrackingTest, WithoutASimulatorTheIconLeavesTheMap) {
    auto window = folder.Window();
    window->Load();
    window->show();
    auto* flieger = window->findChild<QLabel*>("Flieger");
    ASSERT_NE(flieger, nullptr);
    EXPECT_TRUE(flieger->isVisible());
    // Latitude 0, longitude 0 lies left of and below the canvas.
    QTRY_VERIFY_WITH_TIMEOUT(flieger->x() < 0, 3000);
    EXPECT_GT(flieger->y(), window->Canvas()->height());
    EXPECT_FALSE(flieger->geometry().intersects(window->Canvas()->rect()));
    EXPECT_FALSE(simlink::LinkOpen(window->Link()));
}

TEST_F(TrackingTest, TheIconFollowsTheStandInSimulatorsAircraft) {
    const std::string session = folder.Path() + "/sim-session";
    auto window = folder.Window(session);
    auto* flieger = window->findChild<QLabel*>("Flieger");
    {
        simlink::testing::StandIn simulator(session, {"--at", "52.5,13.4"});
        window->Load();
        window->show();
        ASSERT_TRUE(simlink::LinkOpen(window->Link()));
        // The icon's centre, not its corner, on the aircraft's position.
        const CanvasState& canvas = window->State().Picture2;
        const MapPoint exact = GeoToCanvas({canvas.Width, canvas.Height}, {52.5, 13.4});
        const QPoint place(Px(exact.Left - kFliegerSize / 2), Px(exact.Top - kFliegerSize / 2));
        QTRY_COMPARE_WITH_TIMEOUT(flieger->pos(), place, 3000);
        EXPECT_TRUE(flieger->isVisible());
        EXPECT_TRUE(window->Canvas()->rect().contains(flieger->geometry()));
    }
    // The simulator has gone: every read fails and the icon leaves the map.
    QTRY_VERIFY_WITH_TIMEOUT(flieger->x() < 0, 10000);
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
