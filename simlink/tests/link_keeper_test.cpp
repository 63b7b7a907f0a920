// Keeping the link while the simulator comes and goes, on a clock that the
// test drives: the timer's ticks move it by 500 ms, and the client's waiting
// (pauses, sends that hang) moves it as long as the waiting would take.

#include "simlink/core/link_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "simlink/core/link_status_text.h"
#include "simlink/tests/case_name.h"
#include "simlink/tests/fake_transport.h"

namespace quorvel::simlink {
namespace {

using std::chrono::milliseconds;
using testing::FakeSystem;

constexpr milliseconds kTick{500};

class KeeperTest : public ::testing::Test {
  protected:
    // The keeper's clock is the sum of the ticks given so far and the time the fake system says
    // the client spent waiting, so a hanging send moves the keeper's time exactly as far as its
    // timeouts and pauses would, and no test depends on the wall clock.
    KeeperTest() {
        // Fixed coordinates make every reading the same, so a test can compare the latitude with
        // 52.5 directly.
        system.simulator.options.fixedLatitude = 52.5;
        system.simulator.options.fixedLongitude = 6.0;
        keeper.Now = [this] { return ticked + system.waited; };
    }

    // One tick of the timer; what the tick held the window for.
    milliseconds Tick() {
        // The clock moves before the tick runs, so the keeper already sees this tick's time when
        // it decides whether a search is due.
        ticked += kTick;
        const milliseconds before = system.waited;
        reading = TickLink(link, keeper, texts);
        // Only the waiting done inside this tick is counted. For example, a failing exchange adds
        // 10 pauses of 100 ms, and Tick returns 1000 ms.
        return system.waited - before;
    }

    // Ticks until the reading has a position; how many it took (0: none
    // within limit).
    int TicksUntilPosition(int limit) {
        // Counting starts at 1 so that a position on the very first tick returns 1, and 0 can mean
        // that none came.
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (reading.Position) {
                return i;
            }
        }
        return 0;
    }

    // With no window class the fake finds no simulator window, so each search ends at once without
    // a send.
    void EndSimulator() { system.windowClasses.clear(); }
    void StartSimulatorAgain() {
        system.windowClasses = {"UIPCMAIN"};
        // A new handle makes the restarted simulator a different window from the one the old link
        // used, which lets tests check that the link follows the new handle.
        ++system.windowHandle;
    }

    // Checks both that the link reports itself closed and that the fake's atom, mapping and view
    // counts are back to zero, so ending a link must release all three.
    void ExpectNothingHeld() const {
        EXPECT_FALSE(LinkOpen(link));
        EXPECT_EQ(system.liveAtoms, 0);
        EXPECT_EQ(system.liveMappings, 0);
        EXPECT_EQ(system.liveViews, 0);
    }

    // Members are built in declaration order, and the link's transport is made from this system,
    // so it has to stay declared before the link.
    FakeSystem system;
    // The exchange's limit as the programs have it: 10 tries of 2000 ms.
    LinkState link{testing::MakeFakeTransport(system)};
    // The keeper holds the status, the staleness flag and the clock that each test inspects after
    // its ticks.
    LinkKeeper keeper;
    AircraftReading reading;
    PositionTexts texts;
    // The time the ticks alone have moved the clock; keeper.Now adds the fake's waited time to it.
    milliseconds ticked{0};
};

TEST_F(KeeperTest, StartsConnectedAndReadsAtEveryTick) {
    system.simulator.options.simulatorVersion = 0xFADE0007;
    ASSERT_TRUE(StartLink(link, keeper));
    EXPECT_EQ(keeper.Status, LinkStatus::Connected);
    // The test expects version 7 from the value set above, and the status text cases below show it
    // as "(version 7)".
    EXPECT_EQ(link.SimulatorVersion, 7u);
    EXPECT_TRUE(keeper.PositionStale) << "nothing read yet";
    const int sends = system.sends;
    Tick();
    ASSERT_TRUE(reading.Position);
    EXPECT_NEAR(reading.Position->Latitude, 52.5, 1e-9);
    EXPECT_FALSE(keeper.PositionStale);
    Tick();
    // Two ticks after the captured count must cost exactly two sends, so a connected keeper never
    // skips a tick and never retries a successful exchange.
    EXPECT_EQ(system.sends, sends + 2) << "one exchange a tick";
}

TEST_F(KeeperTest, WithoutASimulatorSearchesCalmlyAtNoCostAndConnectsWhenOneComes) {
    EndSimulator();
    EXPECT_FALSE(StartLink(link, keeper));
    EXPECT_EQ(keeper.Status, LinkStatus::NotRunning);
    for (int i = 0; i < 20; ++i) {
        // A search that finds no window does not block, so even twenty idle ticks hold the window
        // for no time.
        EXPECT_EQ(Tick(), milliseconds(0));
        EXPECT_FALSE(reading.Position);
        EXPECT_TRUE(keeper.PositionStale);
    }
    EXPECT_EQ(system.sends, 0);
    EXPECT_EQ(keeper.Status, LinkStatus::NotRunning);
    StartSimulatorAgain();
    const int ticks = TicksUntilPosition(10);
    EXPECT_GE(ticks, 1);
    // Four ticks of 500 ms are 2 s, the longest a simulator that has just started may wait to be
    // found.
    EXPECT_LE(ticks, 4) << "the next search comes within 2 s";
    EXPECT_EQ(keeper.Status, LinkStatus::Connected);
    EXPECT_FALSE(keeper.PositionStale);
}

TEST_F(KeeperTest, ASimulatorThatWentAwayIsNoticedAtOnceAndTheNextOneFoundByItself) {
    ASSERT_TRUE(StartLink(link, keeper));
    ASSERT_EQ(TicksUntilPosition(1), 1);
    const int sends = system.sends;
    EndSimulator();
    EXPECT_EQ(Tick(), milliseconds(0)) << "a gone window costs no tries";
    EXPECT_EQ(system.sends, sends);
    EXPECT_EQ(keeper.Status, LinkStatus::Searching);
    EXPECT_TRUE(keeper.PositionStale);
    EXPECT_FALSE(reading.Position);
    ExpectNothingHeld();
    // Four ticks, 2 s of the driven clock, pass before the keeper gives up the Searching status
    // and reports NotRunning.
    for (int i = 0; i < 4; ++i) {
        Tick();
    }
    EXPECT_EQ(keeper.Status, LinkStatus::NotRunning) << "searched and found none";
    StartSimulatorAgain();
    EXPECT_GE(TicksUntilPosition(5), 1);
    EXPECT_EQ(keeper.Status, LinkStatus::Connected);
    EXPECT_EQ(system.liveAtoms, 1) << "one link, the new one";
}

TEST_F(KeeperTest, SendsThatFailOnAWindowStillThereEndTheLinkAfterOneExchange) {
    ASSERT_TRUE(StartLink(link, keeper));
    system.sendFails = true;
    system.sendError = 1400;
    // The failing sends return at once, so only the ten pauses of 100 ms count; the window is
    // still there, yet one failed exchange ends the link.
    EXPECT_EQ(Tick(), milliseconds(10 * 100)) << "one exchange: ten tries and their pauses";
    EXPECT_EQ(keeper.Status, LinkStatus::Searching);
    ExpectNothingHeld();
    system.sendFails = false;
    EXPECT_GE(TicksUntilPosition(6), 1);
}

TEST_F(KeeperTest, AHangingSimulatorHoldsOneExchangeOnceAndTheSearchesOnlyBriefly) {
    ASSERT_TRUE(StartLink(link, keeper));
    system.sendHangs = true;
    // Each of the ten tries waits its full 2000 ms timeout and is followed by a 100 ms pause,
    // which gives 21000 ms for the single exchange before the link is dropped.
    EXPECT_EQ(Tick(), milliseconds(10 * 2000 + 10 * 100)) << "the exchange keeps its limit";
    EXPECT_EQ(keeper.Status, LinkStatus::Searching);
    ExpectNothingHeld();

    // A minute of ticks against the window that still hangs.
    const milliseconds probe{500 + 100};  // one short try and its pause
    int searches = 0;
    milliseconds lastSearch = keeper.Now();
    milliseconds shortestGap{60000};
    // 120 ticks are a minute of driven time, not counting the waits held by the searches
    // themselves.
    for (int i = 0; i < 120; ++i) {
        const milliseconds held = Tick();
        EXPECT_LE(held, probe);
        if (held > milliseconds(0)) {
            ++searches;
            // keeper.Now() minus this tick's hold is the moment the search started, and lastSearch
            // is where the previous search ended, so the gap excludes the time the searches
            // themselves spent waiting.
            shortestGap = std::min(shortestGap, keeper.Now() - held - lastSearch);
            lastSearch = keeper.Now();
        }
        EXPECT_EQ(keeper.Status, LinkStatus::Searching);
    }
    EXPECT_GE(shortestGap, milliseconds(2000));
    EXPECT_LE(searches, 10) << "ever more seldom, up to every 8 s";
    // Ten searches at most in a minute, with gaps of at least 2 s growing towards 8 s, but at
    // least six, so the search never stops.
    EXPECT_GE(searches, 6);

    system.sendHangs = false;
    const int ticks = TicksUntilPosition(40);
    EXPECT_GE(ticks, 1);
    // The longest gap of 8 s is 16 ticks, and one more tick is allowed for the search to finish.
    EXPECT_LE(ticks, 8000 / 500 + 1);
}

TEST_F(KeeperTest, AWindowThatGivesNoLinkIsAskedEverMoreSeldom) {
    system.simulator.options.interfaceVersion = 0;  // still loading
    EXPECT_FALSE(StartLink(link, keeper));
    EXPECT_EQ(keeper.Status, LinkStatus::Searching);
    // The time from the end of one search to the start of the next.
    std::vector<milliseconds> gaps;
    milliseconds lastEnd = keeper.Now();
    for (int i = 0; i < 80; ++i) {
        const int sends = system.sends;
        // The clock value right after the coming tick's advance and before any of its waiting,
        // which is the instant a search in that tick would start.
        const milliseconds start = ticked + kTick + system.waited;
        Tick();
        // Only ticks that sent something count as searches; ticks that waited out the gap send
        // nothing.
        if (system.sends != sends) {
            gaps.push_back(start - lastEnd);
            lastEnd = keeper.Now();
        }
    }
    ASSERT_GE(gaps.size(), 4u);
    // The expected gaps: 4 s after the first failed link, then 8 s each time.
    const milliseconds waits[] = {milliseconds(4000), milliseconds(8000), milliseconds(8000),
                                  milliseconds(8000)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GE(gaps[i], waits[i]) << i;
        // Searches start only on ticks, so each gap may overshoot its wait by less than one tick.
        EXPECT_LT(gaps[i], waits[i] + kTick) << i;
    }
    // A nonzero interface version lets the window give a link again, and the next due search must
    // connect.
    system.simulator.options.interfaceVersion = 0x19990000;
    EXPECT_GE(TicksUntilPosition(20), 1);
}

TEST_F(KeeperTest, MalformedAnswersLeaveTheLinkOpenAndThePositionStale) {
    ASSERT_TRUE(StartLink(link, keeper));
    // After each served exchange the fake overwrites the first byte of the shared area, so every
    // answer the keeper reads is spoilt while the send itself succeeds.
    system.afterServe = [](std::byte* area) { area[0] = std::byte{9}; };
    for (int i = 0; i < 6; ++i) {
        Tick();
        EXPECT_FALSE(reading.Position);
        EXPECT_TRUE(keeper.PositionStale);
        // A spoilt answer leaves the position stale but does not count as a lost simulator, so the
        // link is neither closed nor searched for.
        EXPECT_EQ(keeper.Status, LinkStatus::Connected) << "the simulator answers";
    }
    EXPECT_TRUE(LinkOpen(link));
    system.afterServe = nullptr;
    EXPECT_EQ(TicksUntilPosition(1), 1);
}

TEST_F(KeeperTest, ConnectLeavesALiveLinkAsItIs) {
    system.simulator.options.simulatorVersion = 0xFADE0007;
    ASSERT_TRUE(StartLink(link, keeper));
    // The view's address is kept so the test can show that ConnectLink reused the same mapping and
    // did not reopen it.
    const std::byte* view = link.view->data();
    const int sends = system.sends;
    // False here means that nothing new was opened: no send, no new atom, and the status stays
    // Connected.
    EXPECT_FALSE(ConnectLink(link, keeper));
    EXPECT_EQ(link.view->data(), view);
    EXPECT_EQ(link.SimulatorVersion, 7u) << "the indicator keeps its version";
    EXPECT_EQ(system.sends, sends);
    EXPECT_EQ(system.liveAtoms, 1);
    EXPECT_EQ(keeper.Status, LinkStatus::Connected);
}

TEST_F(KeeperTest, ConnectRecoversFromAStartThatLeftTheLinkHalfOpen) {
    // Registration fails inside StartLink after the window was found, and ConnectLink must then
    // finish the open from that half-open state with just one atom.
    system.registerFails = true;
    EXPECT_FALSE(StartLink(link, keeper));
    EXPECT_NE(link.windowHandle, 0u) << "a failed registration leaves the window found";
    system.registerFails = false;
    EXPECT_TRUE(ConnectLink(link, keeper));
    EXPECT_TRUE(LinkOpen(link));
    EXPECT_EQ(system.liveAtoms, 1);
}

TEST_F(KeeperTest, ConnectOpensANewLinkAtOnceWhenTheOldOneIsDead) {
    ASSERT_TRUE(StartLink(link, keeper));
    EndSimulator();
    // The old link's window is gone and a new one exists, so ConnectLink must drop the dead link
    // and open the new one in the same call.
    StartSimulatorAgain();
    EXPECT_TRUE(ConnectLink(link, keeper)) << "not 'already open'";
    EXPECT_EQ(keeper.Status, LinkStatus::Connected);
    EXPECT_EQ(link.windowHandle, system.windowHandle);
    EXPECT_EQ(system.liveAtoms, 1);
    EXPECT_EQ(TicksUntilPosition(1), 1);
}

TEST_F(KeeperTest, ConnectWhileSearchingLooksAtOnce) {
    EndSimulator();
    ASSERT_FALSE(StartLink(link, keeper));
    // This one tick runs the failed search, so the keeper is in its waiting state when ConnectLink
    // is called.
    Tick();
    // With no window, ConnectLink fails and leaves the status NotRunning.
    EXPECT_FALSE(ConnectLink(link, keeper));
    EXPECT_EQ(keeper.Status, LinkStatus::NotRunning);
    StartSimulatorAgain();
    // ConnectLink searches right away instead of waiting for the keeper's next scheduled search.
    EXPECT_TRUE(ConnectLink(link, keeper)) << "without waiting for the search";
    EXPECT_EQ(keeper.Status, LinkStatus::Connected);
}

// One row of the status-text table; name labels the case, and version is passed as the second
// argument of LinkStatusText.
struct StatusCase {
    const char* name;
    LinkStatus status;
    std::uint32_t version;
    const char* german;
    const char* english;
};
QUORVEL_PRINT_CASE_NAME(StatusCase)

class StatusTextTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusTextTest, InBothLanguages) {
    // The third argument picks the language: true gives the German text and false the English.
    EXPECT_EQ(LinkStatusText(GetParam().status, GetParam().version, true), GetParam().german);
    EXPECT_EQ(LinkStatusText(GetParam().status, GetParam().version, false), GetParam().english);
}

// Version 0 drops the "(version …)" part, and the Searching row shows that a version given with
// that status does not appear in its text.
INSTANTIATE_TEST_SUITE_P(
    Indicator, StatusTextTest,
    ::testing::Values(StatusCase{"ConnectedWithVersion", LinkStatus::Connected, 7,
                                 "Simulator verbunden (Version 7)",
                                 "Simulator connected (version 7)"},
                      StatusCase{"ConnectedWithoutVersion", LinkStatus::Connected, 0,
                                 "Simulator verbunden", "Simulator connected"},
                      StatusCase{"Searching", LinkStatus::Searching, 7, "Simulator wird gesucht",
                                 "Searching for the simulator"},
                      StatusCase{"NotRunning", LinkStatus::NotRunning, 0, "Simulator läuft nicht",
                                 "Simulator not running"}),
    testing::CaseName());

}  // namespace
}  // namespace quorvel::simlink
