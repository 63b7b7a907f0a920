// The aircraft icon: the tick's conversion of the simulator's position texts,
// the icon out of sight without a simulator, and following the stand-in
// simulator's aircraft.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "twips/twips.h"
#include "viewer/app/aircraft_tracking.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/program_folder.h"
#include "viewer/app/tests/qt_application.h"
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

// The stand-in simulator in a session folder of the test's own.
class StandIn {
  public:
    StandIn(const std::string& session, const char* at) {
        pid_ = fork();
        if (pid_ == 0) {
            execl(QUORVEL_SIM_EXE, QUORVEL_SIM_EXE, "--session", session.c_str(), "--at", at,
                  "--quit-after", "60", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Its window is there once its socket is.
        for (int i = 0; i < 100 && !std::filesystem::exists(session + "/window.UIPCMAIN"); ++i) {
            QTest::qWait(50);
        }
    }
    ~StandIn() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

  private:
    pid_t pid_;
};

TEST_F(TrackingTest, TheIconFollowsTheStandInSimulatorsAircraft) {
    const std::string session = folder.Path() + "/sim-session";
    auto window = folder.Window(session);
    auto* flieger = window->findChild<QLabel*>("Flieger");
    {
        StandIn simulator(session, "52.5,13.4");
        window->Load();
        window->show();
        ASSERT_TRUE(simlink::LinkOpen(window->Link()));
        ViewerState expected;
        expected.Picture2 = window->State().Picture2;
        ProjectToMap(expected, 52.5, 13.4);
        const QPoint place(Px(expected.MapLeft), Px(expected.MapTop));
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
    StandIn simulator(session, "50.0,8.5");
    window->findChild<QToolButton*>("cmdFSConnect")->click();
    EXPECT_TRUE(simlink::LinkOpen(window->Link()));
    // A second connect leaves the open link as it is.
    window->findChild<QAction*>("mnu_FSConect")->trigger();
    EXPECT_TRUE(simlink::LinkOpen(window->Link()));
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
