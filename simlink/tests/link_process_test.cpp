// The client against the stand-in simulator in a process of its own, over the
// platform's real transport.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "simlink/core/aircraft.h"
#include "simlink/core/link.h"
#include "simlink/core/link_keeper.h"
#include "simlink/core/position.h"
#include "simlink/core/records.h"
#include "simlink/tests/case_name.h"
#include "simlink/tests/stand_in.h"

namespace quorvel::simlink {
namespace {

using testing::StandIn;

// Short pauses; the send timeout stays long enough for a loaded machine.
LinkTiming Brisk() {
    // Per HangingTimesOutAfterEveryTry below, the first two values act as the send timeout and the
    // number of tries; {150, 2} must take at least 2 × 150 ms.
    return LinkTiming{2000, 10, 10, 5};
}

struct Opened {
    explicit Opened(std::vector<std::string> options, LinkTiming timing = Brisk())
        : simulator(std::move(options)), link(simulator.Connect(), timing) {}
    StandIn simulator;
    LinkState link;
    LinkResult result = LinkResult::Ok;
};

// requiredVersion 0 accepts any simulator version in these cases, while a nonzero value must equal
// it, or the open fails with WrongSimulatorVersion.
struct OpenCase {
    const char* name;
    std::vector<std::string> options;
    std::uint32_t requiredVersion;
    LinkResult expected;
    std::uint32_t simulatorVersion;  // after a successful open
};
QUORVEL_PRINT_CASE_NAME(OpenCase)

class OpenTest : public ::testing::TestWithParam<OpenCase> {};

// The link is reset before the open; a refused open must leave no window handle and no atom
// behind, and LinkOpen must agree with the open's return value.
TEST_P(OpenTest, ChecksTheVersions) {
    Opened o(GetParam().options);
    ASSERT_TRUE(o.simulator.Ready());
    ResetLink(o.link);
    const bool opened = OpenLink(o.link, GetParam().requiredVersion, o.result);
    EXPECT_EQ(o.result, GetParam().expected);
    EXPECT_EQ(opened, GetParam().expected == LinkResult::Ok);
    EXPECT_EQ(LinkOpen(o.link), opened);
    if (opened) {
        EXPECT_EQ(o.link.SimulatorVersion, GetParam().simulatorVersion);
    } else {
        EXPECT_EQ(o.link.windowHandle, 0u);
        EXPECT_EQ(o.link.atom, nullptr);
    }
}

const std::vector<std::string> kV7 = {"--interface-version", "19980005", "--sim-version",
                                      "FADE0007"};

INSTANTIATE_TEST_SUITE_P(
    Versions, OpenTest,
    ::testing::Values(
        OpenCase{"Primary", {}, 0, LinkResult::Ok, 9},
        OpenCase{"Fallback", {"--class", "FS98MAIN"}, 0, LinkResult::Ok, 9},
        OpenCase{"LowestInterfaceAny", kV7, 0, LinkResult::Ok, 7},
        OpenCase{"RequiredMatches", kV7, 7, LinkResult::Ok, 7},
        OpenCase{"RequiredDiffers", kV7, 6, LinkResult::WrongSimulatorVersion, 0},
        OpenCase{"OldInterfacePrimary",
                 {"--interface-version", "19980004"},
                 0,
                 LinkResult::BadVersionPrimary,
                 0},
        OpenCase{"OldInterfaceFallback",
                 {"--class", "FS98MAIN", "--interface-version", "19980004"},
                 0,
                 LinkResult::BadVersionFallback,
                 0},
        OpenCase{"NegativeInterface",
                 {"--interface-version", "99980005"},
                 0,
                 LinkResult::BadVersionPrimary,
                 0},
        OpenCase{
            "NoMarkInHighWord", {"--sim-version", "FADF0009"}, 0, LinkResult::BadVersionPrimary, 0},
        OpenCase{"VersionsStayZero",
                 {"--class", "FS98MAIN", "--interface-version", "0", "--sim-version", "0"},
                 0,
                 LinkResult::BadVersionFallback,
                 0},
        OpenCase{"AnswerIsNotOne", {"--answer", "2"}, 0, LinkResult::BadAnswer, 0}),
    testing::CaseName());

TEST(OpenLink, WithoutAnySimulatorFindsNoWindow) {
    // An empty session folder gives the platform transport no simulator to find, so the open stops
    // at NoWindow.
    testing::SessionFolder empty;
    LinkState link(MakePlatformTransport(empty.path()), Brisk());
    LinkResult result = LinkResult::Ok;
    ResetLink(link);
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_EQ(result, LinkResult::NoWindow);
    EXPECT_FALSE(LinkOpen(link));
}

TEST(OpenLink, OnAnOpenLinkGives1AndTheLinkStaysUsable) {
    Opened o({"--at", "52.5,6"});
    ASSERT_TRUE(o.simulator.Ready());
    ASSERT_TRUE(OpenLink(o.link, 0, o.result));
    // A second open on a live link is refused with AlreadyOpen and leaves the link as it was, as
    // the read that follows shows.
    EXPECT_FALSE(OpenLink(o.link, 0, o.result));
    EXPECT_EQ(o.result, LinkResult::AlreadyOpen);
    PositionTexts texts;
    EXPECT_NEAR(ReadLatitude(o.link, texts), 52.5, 1e-9);
}

TEST(OpenLink, ALinkOpenedAgainIsServedOnItsNewArea) {
    Opened o({"--at", "52.5,6"});
    ASSERT_TRUE(o.simulator.Ready());
    PositionTexts texts;
    for (int round = 0; round < 3; ++round) {
        ResetLink(o.link);
        ASSERT_TRUE(OpenLink(o.link, 0, o.result)) << "round " << round;
        EXPECT_NEAR(ReadLatitude(o.link, texts), 52.5, 1e-9);
        CloseLink(o.link);
    }
}

// SetUp opens the link before each test, and the reference members let the test bodies use link
// and result without going through o.
class OpenLinkFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(o.simulator.Ready());
        ResetLink(o.link);
        ASSERT_TRUE(OpenLink(o.link, 0, o.result));
    }
    Opened o{{"--at", "52.5,6"}};
    LinkResult& result = o.result;
    LinkState& link = o.link;
};

using AreaLimits = OpenLinkFixture;

TEST_F(AreaLimits, TheLargestReadFitsAndIsAnswered) {
    // The target is filled with 0xEE; a read of 32493 bytes is refused with DoesNotFit, while
    // 32492 bytes are read.
    std::vector<unsigned char> big(32492, 0xEE);
    EXPECT_FALSE(QueueRead(link, 0, 32493, big.data(), result));
    EXPECT_EQ(result, LinkResult::DoesNotFit);
    ASSERT_TRUE(QueueRead(link, 0, 32492, big.data(), result));
    EXPECT_EQ(result, LinkResult::Ok);
    ASSERT_TRUE(ExchangeRequests(link, result));
    std::int64_t latitude = 0;
    // The read starts at offset 0, so the latitude sits at kLatitudeOffset inside the target.
    std::memcpy(&latitude, big.data() + kLatitudeOffset, 8);
    EXPECT_NEAR(LatitudeDegrees(latitude), 52.5, 1e-9);
}

TEST_F(AreaLimits, TheLargestWriteFitsAndIsTaken) {
    // The largest write, 32496 bytes, is larger than the largest read, 32492 bytes; one byte more
    // than that write is refused.
    std::vector<unsigned char> data(32497, 0x5A);
    EXPECT_FALSE(QueueWrite(link, 0x8000, 32497, data.data(), result));
    EXPECT_EQ(result, LinkResult::DoesNotFit);
    ASSERT_TRUE(QueueWrite(link, 0x8000, 32496, data.data(), result));
    ASSERT_TRUE(ExchangeRequests(link, result));
    std::uint32_t back = 0;
    // Offset 0x8000 + 32492 reads back the last four bytes the write filled, which are all 0x5A.
    ASSERT_TRUE(QueueRead(link, 0x8000 + 32492, 4, &back, result));
    ASSERT_TRUE(ExchangeRequests(link, result));
    EXPECT_EQ(back, 0x5A5A5A5Au);
}

using Exchange = OpenLinkFixture;

TEST_F(Exchange, NothingQueuedGives10) {
    // An exchange with an empty queue fails without sending and reports NothingQueued.
    EXPECT_FALSE(ExchangeRequests(link, result));
    EXPECT_EQ(result, LinkResult::NothingQueued);
}

TEST_F(Exchange, AReadWithoutTargetIsAnsweredButNotCopied) {
    std::int64_t longitude = 0;
    // A null target is accepted: the record is answered in the shared area but copied nowhere.
    ASSERT_TRUE(QueueRead(link, kLatitudeOffset, 8, nullptr, result));
    ASSERT_TRUE(QueueRead(link, kLongitudeOffset, 8, &longitude, result));
    ASSERT_TRUE(ExchangeRequests(link, result));
    EXPECT_EQ(result, LinkResult::Ok);
    EXPECT_NEAR(LongitudeDegrees(longitude), 6.0, 1e-9);
    // The first queued read's data follows its header in the area, so a nonzero word there shows
    // the latitude was filled in even though nothing was copied out.
    EXPECT_NE(LoadU32(link.view->data() + kReadHeaderSize), 0u)
        << "the untargeted read's data was filled in the area";
}

TEST_F(Exchange, WritesReachTheSimulatorsTable) {
    const std::uint32_t written = 0xC0FFEE11;
    std::uint32_t read = 0;
    ASSERT_TRUE(QueueWrite(link, 0x4200, 4, &written, result));
    // The write and the read go out in one exchange, and the read returns the written value, so
    // the records are served in the order they were queued.
    ASSERT_TRUE(QueueRead(link, 0x4200, 4, &read, result));
    ASSERT_TRUE(ExchangeRequests(link, result));
    EXPECT_EQ(read, written);
}

TEST_F(Exchange, TheSimulatorGoneFailsWith12AndLeavesTargets) {
    o.link.timing.sendTries = 3;
    o.simulator.Kill();
    std::uint64_t target = 77;
    ASSERT_TRUE(QueueRead(link, kLatitudeOffset, 8, &target, result));
    EXPECT_FALSE(ExchangeRequests(link, result));
    EXPECT_EQ(result, LinkResult::SendFailed);
    // A failed exchange leaves the target untouched at 77, and the link stays open; closing it is
    // left to the keeper.
    EXPECT_EQ(target, 77u);
    EXPECT_TRUE(LinkOpen(link)) << "a link stays open when its simulator goes";
}

TEST(DeadSimulator, QuittingByItselfLeavesADeadLink) {
    Opened o({"--quit-after", "1.5"}, LinkTiming{2000, 2, 10, 5});
    ASSERT_TRUE(o.simulator.Ready());
    ASSERT_TRUE(OpenLink(o.link, 0, o.result));
    for (int i = 0; i < 500 && o.simulator.Running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(o.simulator.Running());
    std::uint32_t version = 0;
    ASSERT_TRUE(QueueRead(o.link, kInterfaceVersionOffset, 4, &version, o.result));
    EXPECT_FALSE(ExchangeRequests(o.link, o.result));
    EXPECT_EQ(o.result, LinkResult::SendFailed);
}

TEST(DeadSimulator, HangingTimesOutAfterEveryTry) {
    Opened o({"--hang"}, LinkTiming{150, 2, 10, 5});
    ASSERT_TRUE(o.simulator.Ready());
    const auto started = std::chrono::steady_clock::now();
    // The open's own version query hangs, so OpenLink fails with SendFailed after both 150 ms
    // tries have timed out.
    EXPECT_FALSE(OpenLink(o.link, 0, o.result));
    EXPECT_EQ(o.result, LinkResult::SendFailed);
    EXPECT_FALSE(LinkOpen(o.link));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2 * 150));
}

TEST(Position, TheStandInsAircraftMovesOverGermany) {
    // At speed 20000 the aircraft covers a clearly measurable distance in the 300 ms pause, so
    // both readings differ while staying inside the bounds below.
    Opened o({"--speed", "20000"});
    ASSERT_TRUE(o.simulator.Ready());
    ASSERT_TRUE(OpenLink(o.link, 0, o.result));
    PositionTexts texts;
    const double latitude = ReadLatitude(o.link, texts);
    const double longitude = ReadLongitude(o.link, texts);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double laterLatitude = ReadLatitude(o.link, texts);
    const double laterLongitude = ReadLongitude(o.link, texts);
    for (double at : {latitude, laterLatitude}) {
        EXPECT_GT(at, 47.0);
        EXPECT_LT(at, 55.0);
    }
    for (double at : {longitude, laterLongitude}) {
        EXPECT_GT(at, 6.0);
        EXPECT_LT(at, 15.0);
    }
    EXPECT_NE(std::make_pair(latitude, longitude), std::make_pair(laterLatitude, laterLongitude));
}

class HostileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileTest, GarbageRecordsEndTheExchangeWithoutOverrunningTargets) {
    Opened o({"--garbage", GetParam()});
    ASSERT_TRUE(o.simulator.Ready());
    ASSERT_TRUE(OpenLink(o.link, 0, o.result)) << "the version query is answered properly";
    for (int round = 0; round < 3; ++round) {
        // 64 bytes of 0xAA on each side of the two 8-byte targets catch any write a malformed
        // answer would place outside them.
        struct Guarded {
            unsigned char before[64];
            std::uint64_t value[2];
            unsigned char after[64];
        } buffer;
        std::memset(&buffer, 0xAA, sizeof buffer);
        ASSERT_TRUE(QueueRead(o.link, kLatitudeOffset, 8, &buffer.value[0], o.result));
        ASSERT_TRUE(QueueRead(o.link, kLongitudeOffset, 8, &buffer.value[1], o.result));
        // result is set to Ok before the exchange so the test can show that a malformed answer
        // fails the exchange without setting SendFailed.
        o.result = LinkResult::Ok;
        EXPECT_FALSE(ExchangeRequests(o.link, o.result));
        EXPECT_EQ(o.result, LinkResult::Ok) << "a malformed answer, not a failed send";
        for (unsigned char c : buffer.before) {
            ASSERT_EQ(c, 0xAA);
        }
        for (unsigned char c : buffer.after) {
            ASSERT_EQ(c, 0xAA);
        }
        // After every round the cursor is back at the start of the view, so the next round queues
        // on an empty area.
        EXPECT_EQ(o.link.cursor, o.link.view->data());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, HostileTest,
                         ::testing::Values("size", "kind", "target", "noise", "unterminated",
                                           "short", "resized"));

TEST(Aircraft, TheStandInServesAHeldAircraftsValues) {
    Opened o({"--at", "50.5,8.25", "--heading", "135", "--altitude", "950"});
    ASSERT_TRUE(o.simulator.Ready());
    ASSERT_TRUE(OpenLink(o.link, 0, o.result));
    AircraftReading reading;
    PositionTexts texts;
    ASSERT_TRUE(ReadAircraft(o.link, reading, texts));
    ASSERT_TRUE(reading.Position);
    EXPECT_NEAR(reading.Position->Latitude, 50.5, 1e-9);
    EXPECT_NEAR(reading.Position->Longitude, 8.25, 1e-9);
    // value_or(-1) turns a missing value into -1, which fails the comparison.
    EXPECT_NEAR(reading.HeadingDegrees.value_or(-1), 135.0, 1e-6);
    EXPECT_NEAR(reading.AltitudeMetres.value_or(-1), 950.0, 1e-6);
    // A held aircraft does not move, so its ground speed reads 0.
    EXPECT_EQ(reading.GroundSpeedMetresPerSecond, 0.0);
}

TEST(Aircraft, TheStandInsRouteHeadsSouthFromHamburgAtItsSpeed) {
    Opened o({"--speed", "300"});
    ASSERT_TRUE(o.simulator.Ready());
    ASSERT_TRUE(OpenLink(o.link, 0, o.result));
    AircraftReading reading;
    PositionTexts texts;
    ASSERT_TRUE(ReadAircraft(o.link, reading, texts));
    EXPECT_NEAR(reading.HeadingDegrees.value_or(-1), 193.7, 0.1) << "towards Frankfurt";
    EXPECT_NEAR(reading.GroundSpeedMetresPerSecond.value_or(-1), 300.0, 1e-4);
    EXPECT_GE(reading.AltitudeMetres.value_or(-1), 0.0);
}

// A simulator whose every answer after the open is spoilt: what the tick's
// reader still gives.
struct HostileAircraftCase {
    const char* name;
    // true only for the "range" mode, where the heading survives and the read succeeds; in every
    // other mode the read fails with no values.
    bool heading;  // a range attack spoils values; every heading is an angle
};
QUORVEL_PRINT_CASE_NAME(HostileAircraftCase)

class HostileAircraftTest : public ::testing::TestWithParam<HostileAircraftCase> {};

TEST_P(HostileAircraftTest, GivesOnlySaneValues) {
    Opened o({"--garbage", GetParam().name, "--at", "50.5,8.25", "--altitude", "950"});
    ASSERT_TRUE(o.simulator.Ready());
    ASSERT_TRUE(OpenLink(o.link, 0, o.result));
    // Both texts start as "old", and a read that yields no position must leave them unchanged.
    PositionTexts texts{"old", "old"};
    for (int round = 0; round < 3; ++round) {
        AircraftReading reading;
        const LinkOutcome read = ReadAircraft(o.link, reading, texts);
        EXPECT_EQ(read.ok(), GetParam().heading);
        EXPECT_FALSE(reading.Position);
        EXPECT_FALSE(reading.AltitudeMetres);
        EXPECT_FALSE(reading.GroundSpeedMetresPerSecond);
        EXPECT_EQ(reading.HeadingDegrees.has_value(), GetParam().heading);
        EXPECT_EQ(texts.LatitudeText, "old");
        EXPECT_EQ(o.link.cursor, o.link.view->data());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HostileAircraftTest,
    ::testing::Values(HostileAircraftCase{"size", false}, HostileAircraftCase{"kind", false},
                      HostileAircraftCase{"target", false}, HostileAircraftCase{"noise", false},
                      HostileAircraftCase{"unterminated", false},
                      HostileAircraftCase{"short", false}, HostileAircraftCase{"resized", false},
                      HostileAircraftCase{"range", true}),
    testing::CaseName());

// The link kept across the simulator's end and new start, as the viewer's
// timer keeps it, with the programs' own timing.
class KeptLink : public ::testing::Test {
  protected:
    void StartSimulator() {
        simulator =
            std::make_unique<StandIn>(session.path(), std::vector<std::string>{"--speed", "20000"});
        ASSERT_TRUE(simulator->Ready());
    }

    // Ticks (every 100 ms, a brisker timer than the viewer's) until a
    // position comes or the time is up; the position.
    std::optional<AircraftPosition> TickUntilPosition(std::chrono::seconds limit) {
        // This uses the wall clock, since the real transport waits for real.
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < giveUp) {
            const AircraftReading reading = TickLink(link, keeper, texts);
            if (reading.Position) {
                return reading.Position;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::nullopt;
    }

    testing::SessionFolder session;
    std::unique_ptr<StandIn> simulator;
    LinkState link{MakePlatformTransport(session.path())};
    LinkKeeper keeper;
    PositionTexts texts;
};

TEST_F(KeptLink, ReconnectsByItselfWhenTheSimulatorStartsAgain) {
    StartSimulator();
    ASSERT_TRUE(StartLink(link, keeper));
    ASSERT_TRUE(TickUntilPosition(std::chrono::seconds(5)));

    simulator->Kill();
    // A single tick after the kill finds the simulator gone, so the link is closed and the keeper
    // is searching.
    const AircraftReading gone = TickLink(link, keeper, texts);
    EXPECT_FALSE(gone.Position);
    EXPECT_TRUE(keeper.PositionStale);
    EXPECT_EQ(keeper.Status, LinkStatus::Searching);
    EXPECT_FALSE(LinkOpen(link));
    // 3 s without a simulator is long enough for the keeper to report NotRunning.
    EXPECT_FALSE(TickUntilPosition(std::chrono::seconds(3)));
    EXPECT_EQ(keeper.Status, LinkStatus::NotRunning);

    StartSimulator();
    const auto first = TickUntilPosition(std::chrono::seconds(10));
    ASSERT_TRUE(first) << "no new link within 10 s, with a search every 2 s";
    EXPECT_EQ(keeper.Status, LinkStatus::Connected);
    // At speed 20000, 300 ms is enough for the latitude to change between the two positions.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto later = TickUntilPosition(std::chrono::seconds(2));
    ASSERT_TRUE(later);
    EXPECT_NE(first->Latitude, later->Latitude) << "the aircraft moves again";
}

}  // namespace
}  // namespace quorvel::simlink
