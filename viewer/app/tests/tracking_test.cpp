// The aircraft icon: on the simulator's position in every locale, turned to
// its heading, out of sight without a simulator, greyed while the simulator
// is gone and back on its own when it returns; the connection indicator and
// the readouts in the status line.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qtshared/twips.h"
#include "simlink/tests/stand_in.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/aircraft_icon.h"
#include "viewer/app/tests/program_folder.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer::app::testing {
namespace {

class TrackingTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }

    // The icon's centre (canvas pixels) for the aircraft at position.
    QPointF CentreFor(MainWindow& window, GeoPoint position) {
        const CanvasState& canvas = window.State().Picture2;
        const MapPoint exact = GeoToCanvas({canvas.Width, canvas.Height}, position);
        return QPointF(exact.Left / kTwipsPerPixel, exact.Top / kTwipsPerPixel);
    }

    // heading: a cardinal one, which the map draws as it is.
    double Shown(MainWindow& window, GeoPoint position, double heading = 0, bool stale = false) {
        return IconShownAt(Painted(*window.Canvas()), CentreFor(window, position), heading, stale);
    }

    QString Text(MainWindow& window, const char* label) {
        return window.findChild<QLabel*>(label)->text();
    }

    ProgramFolder folder;
    const std::string session = folder.Path() + "/sim-session";
};

TEST_F(TrackingTest, WithoutASimulatorTheIconLeavesTheMap) {
    auto window = folder.Window();
    window->Load();
    window->show();
    // The first tick reads no position: the icon goes to latitude 0,
    // longitude 0, which lies left of and below the canvas.
    QTRY_VERIFY_WITH_TIMEOUT(window->Moving().Aircraft.has_value(), 3000);
    const QPointF centre = CentreFor(*window, {0, 0});
    EXPECT_LT(centre.x(), 0);
    EXPECT_GT(centre.y(), window->Canvas()->height());
    EXPECT_EQ(IconShownAt(Painted(*window->Canvas()), IconCentre(kAircraftDesignedCorner), 0, true),
              0);
    EXPECT_FALSE(simlink::LinkOpen(window->Link()));
}

// The pilot restarts the simulator: while it is gone, the icon stays where
// the aircraft was last seen, grey, the trail breaks and the status line
// says so; once it is back, the icon moves again without a click.
TEST_F(TrackingTest, TheIconGreysWhileTheSimulatorIsGoneAndMovesAgainWhenItReturns) {
    auto window = folder.Window(session);
    {
        simlink::testing::StandIn simulator(session, {"--at", "52.5,13.4", "--heading", "90"});
        window->Load();
        window->show();
        ASSERT_TRUE(simlink::LinkOpen(window->Link()));
        // The icon's centre, not its corner, on the aircraft's position.
        QTRY_COMPARE_WITH_TIMEOUT(Shown(*window, {52.5, 13.4}, 90), 1.0, 3000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(window->Moving().Stale, 5000);
    EXPECT_EQ(Shown(*window, {52.5, 13.4}, 90, true), 1.0);
    EXPECT_EQ(Text(*window, "lblHeading"), "Heading ---°");
    // Back less than a degree away: no jump of the simulator, and yet no
    // line across the time it was gone.
    simlink::testing::StandIn simulator(session, {"--at", "52.9,13.9", "--heading", "180"});
    // The next search is at most a couple of seconds away.
    QTRY_COMPARE_WITH_TIMEOUT(Shown(*window, {52.9, 13.9}, 180), 1.0, 8000);
    EXPECT_FALSE(window->Moving().Stale);
    EXPECT_EQ(Text(*window, "lblHeading"), "Heading 180°");
    const auto line = window->Moving().Track.Line();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_TRUE(line[1].StartsSegment);
}

// The position comes from the simulator as numbers: the system's decimal
// separator has no say in where the icon stands.
TEST_F(TrackingTest, TheIconStandsOnThePositionWhateverTheDecimalSeparator) {
    simlink::testing::StandIn simulator(session, {"--at", "52.5,13.25"});
    auto window = folder.Window(session);
    window->Load();
    window->show();
    for (const char* separator : {",", "."}) {
        window->State().DecimalSeparator = separator;
        QTest::qWait(600);  // a tick with this separator
        QTRY_COMPARE_WITH_TIMEOUT(Shown(*window, {52.5, 13.25}), 1.0, 3000);
        EXPECT_NEAR(window->Moving().Aircraft->Latitude, 52.5, 1e-9) << separator;
        EXPECT_NEAR(window->Moving().Aircraft->Longitude, 13.25, 1e-9) << separator;
    }
}

TEST_F(TrackingTest, ConnectCommandOpensTheLinkOnceTheSimulatorRuns) {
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

// Connect after the simulator was restarted opens the new one at once,
// without waiting for the next search.
TEST_F(TrackingTest, ConnectReplacesALinkWhoseSimulatorHasGone) {
    auto window = folder.Window(session);
    std::optional<simlink::testing::StandIn> simulator(std::in_place, session,
                                                       std::vector<std::string>{"--at", "50,8"});
    window->Load();
    ASSERT_TRUE(simlink::LinkOpen(window->Link()));
    simulator.reset();
    simulator.emplace(session, std::vector<std::string>{"--at", "50,8"});
    window->findChild<QAction*>("mnu_FSConect")->trigger();
    EXPECT_TRUE(simlink::LinkOpen(window->Link()));
    EXPECT_EQ(Text(*window, "lblLinkStatus"), "Simulator connected (version 9)");
}

struct LinkCase {
    const char* name;
    std::vector<std::string> simulator;  // none: no stand-in
    const char* english;
    const char* german;
};

class IndicatorTest : public TrackingTest, public ::testing::WithParamInterface<LinkCase> {};

// The connection indicator in each of its three states, in both languages.
TEST_P(IndicatorTest, SaysHowTheLinkStandsInTheWindowsLanguage) {
    const LinkCase& c = GetParam();
    std::optional<simlink::testing::StandIn> simulator;
    if (!c.simulator.empty()) {
        simulator.emplace(session, c.simulator);
    }
    auto window = folder.Window(session);
    window->Load();
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(Text(*window, "lblLinkStatus"), QString::fromUtf8(c.english), 3000);
    EXPECT_TRUE(window->findChild<QLabel*>("lblLinkStatus")->isVisible());
    window->findChild<QAction*>("mnu_de")->trigger();
    EXPECT_EQ(Text(*window, "lblLinkStatus"), QString::fromUtf8(c.german));
    window->findChild<QAction*>("mnu_en")->trigger();
    EXPECT_EQ(Text(*window, "lblLinkStatus"), QString::fromUtf8(c.english));
}

INSTANTIATE_TEST_SUITE_P(
    States, IndicatorTest,
    ::testing::Values(
        LinkCase{"NotRunning", {}, "Simulator not running", "Simulator läuft nicht"},
        LinkCase{"Connected",
                 {"--at", "50,8"},
                 "Simulator connected (version 9)",
                 "Simulator verbunden (Version 9)"},
        // Its window is there, but it doesn't answer: the link is looked for.
        LinkCase{"Searching", {"--hang"}, "Searching for the simulator", "Simulator wird gesucht"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Heading, altitude, ground speed and position from the tick's reading, and the
// distance and bearing from the aircraft to the pointer, in both languages.
TEST_F(TrackingTest, TheStatusLineReadsOutTheAircraftAndTheWayToThePointer) {
    simlink::testing::StandIn simulator(
        session, {"--at", "50.0,8.5", "--heading", "45", "--altitude", "1066.8"});
    auto window = folder.Window(session);
    window->Load();
    window->show();
    // Until the pointer has been over the map, there is no way to it.
    QTRY_COMPARE_WITH_TIMEOUT(Text(*window, "lblHeading"), "Heading 045°", 3000);
    QTRY_COMPARE_WITH_TIMEOUT(Text(*window, "lblToPointer"), "To pointer: --- NM, ---°", 1000);
    // Half a degree north of the aircraft: 30 nautical miles.
    window->State().PointerLatitude = 50.5;
    window->State().PointerLongitude = 8.5;
    QTRY_COMPARE_WITH_TIMEOUT(Text(*window, "lblToPointer"), "To pointer: 30.0 NM, 360°", 3000);
    EXPECT_EQ(Text(*window, "lblHeading"), "Heading 045°");
    EXPECT_EQ(Text(*window, "lblAltitude"), "Altitude 3500 ft");
    EXPECT_EQ(Text(*window, "lblGroundSpeed"), "Ground speed 0 kt");
    EXPECT_EQ(Text(*window, "lblPosition"), "Position 50.0000° N, 8.5000° E");
    window->findChild<QAction*>("mnu_de")->trigger();
    EXPECT_EQ(Text(*window, "lblHeading"), "Steuerkurs 045°");
    EXPECT_EQ(Text(*window, "lblAltitude"), QString::fromUtf8("Höhe 3500 ft"));
    EXPECT_EQ(Text(*window, "lblGroundSpeed"), "Grundgeschwindigkeit 0 kt");
    EXPECT_EQ(Text(*window, "lblPosition"), "Position 50,0000° N, 8,5000° O");
    QTRY_COMPARE_WITH_TIMEOUT(Text(*window, "lblToPointer"), "Zum Zeiger: 30,0 NM, 360°", 1000);
    // The design's read-out of the pointer stays as it was.
    EXPECT_EQ(Text(*window, "label4"), " 50.5°");
}

// In the window as designed (600 pixels wide), each readout of the status
// line shows its whole text in either language, the aircraft's position
// (the widest a place on Earth gives) on a row of its own over the bottom
// bar, below the pointer's row.
TEST_F(TrackingTest, TheStatusLineShowsEveryReadoutWholeInTheDesignedWindow) {
    simlink::testing::StandIn simulator(
        session, {"--at", "-77.8468,-166.6764", "--heading", "359", "--altitude", "12000"});
    auto window = folder.Window(session);
    window->Load();
    window->show();
    ASSERT_EQ(window->frameGeometry().width(), 600);
    QTRY_COMPARE_WITH_TIMEOUT(Text(*window, "lblPosition"), "Position 77.8468° S, 166.6764° W",
                              3000);
    const QWidget* client = window->centralWidget();
    const auto* bar = window->findChild<QWidget*>("MenuLeiste");
    const auto* pointerRow = window->findChild<QLabel*>("Label3");
    for (const char* language : {"mnu_de", "mnu_en"}) {
        window->findChild<QAction*>(language)->trigger();
        for (const char* name : {"lblLinkStatus", "lblHeading", "lblAltitude", "lblGroundSpeed",
                                 "lblToPointer", "lblPosition"}) {
            const auto* label = window->findChild<QLabel*>(name);
            const QRect text(label->pos(), label->fontMetrics().size(0, label->text()));
            EXPECT_TRUE(client->rect().contains(text)) << name << " " << language;
            EXPECT_LE(text.width(), label->width()) << name << " " << language;
        }
        const auto* position = window->findChild<QLabel*>("lblPosition");
        const QRect text(position->pos(), position->fontMetrics().size(0, position->text()));
        EXPECT_TRUE(bar->geometry().contains(text)) << language;
        EXPECT_GE(text.top(), pointerRow->y() + pointerRow->fontMetrics().height()) << language;
    }
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
