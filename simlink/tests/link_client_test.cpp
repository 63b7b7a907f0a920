// The client's logic against an in-process simulator whose platform can be
// made to fail at every step.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "simlink/core/link.h"
#include "simlink/core/records.h"
#include "simlink/tests/case_name.h"
#include "simlink/tests/fake_transport.h"

namespace quorvel::simlink {
namespace {

using testing::FakeSystem;
using testing::MakeFakeTransport;

// Small timing values keep retries cheap. The fake never sleeps anyway; it only adds each pause to
// waited.
LinkTiming NoWaiting() {
    return LinkTiming{50, 10, 100, 5};
}

class ClientTest : public ::testing::Test {
  protected:
    FakeSystem system;
    // link is declared after system, so it is built after system and destroyed before it. Its
    // transport can therefore refer to system for the link's whole lifetime, and releases are
    // still counted.
    LinkState link{MakeFakeTransport(system), NoWaiting()};
    LinkResult result = LinkResult::Ok;

    // ResetLink runs first so the open starts from a known state. ASSERT_TRUE returns only from
    // this helper, so a caller keeps going after a failed open.
    void Open() {
        ResetLink(link);
        ASSERT_TRUE(OpenLink(link, 0, result));
    }

    // Bytes queued so far, measured as the cursor's offset from the start of the mapped area. It
    // dereferences view, so the link must be open.
    std::size_t Queued() const { return static_cast<std::size_t>(link.cursor - link.view->data()); }

    // A closed link must have cleared its own handles and also released every atom, mapping and
    // view the fake counts.
    void ExpectClosed() const {
        EXPECT_FALSE(LinkOpen(link));
        EXPECT_EQ(link.windowHandle, 0u);
        EXPECT_EQ(link.messageId, 0u);
        EXPECT_EQ(link.cursor, nullptr);
        EXPECT_EQ(system.liveAtoms, 0);
        EXPECT_EQ(system.liveMappings, 0);
        EXPECT_EQ(system.liveViews, 0);
    }
};

TEST_F(ClientTest, OpenQueriesVersionsAndKeepsTheLowWordOfTheSimulatorVersion) {
    system.simulator.options.interfaceVersion = 0x19980005;
    system.simulator.options.simulatorVersion = 0xFADE0007;
    Open();
    EXPECT_EQ(result, LinkResult::Ok);
    EXPECT_EQ(link.InterfaceVersion, 0x19980005);
    // Of 0xFADE0007 only the low 16 bits remain, giving 7, while the interface version is kept
    // whole. The single send is the version query.
    EXPECT_EQ(link.SimulatorVersion, 7u);
    EXPECT_EQ(system.sends, 1);
    EXPECT_EQ(system.liveAtoms, 1);
    EXPECT_EQ(link.cursor, link.view->data());
}

// One platform step to break, and the result code OpenLink must report for it.
struct PlatformFailure {
    const char* name;
    void (*arrange)(FakeSystem&);
    LinkResult expected;
};
QUORVEL_PRINT_CASE_NAME(PlatformFailure)

class OpenFailureTest : public ClientTest, public ::testing::WithParamInterface<PlatformFailure> {};

TEST_P(OpenFailureTest, FailsWithItsCodeAndHoldsNothing) {
    GetParam().arrange(system);
    ResetLink(link);
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_EQ(result, GetParam().expected);
    EXPECT_FALSE(LinkOpen(link));
    EXPECT_EQ(system.liveAtoms, 0);
    EXPECT_EQ(system.liveMappings, 0);
    EXPECT_EQ(system.liveViews, 0);
    // No case may reach a send. A failure before the version query must also undo every step that
    // had already succeeded.
    EXPECT_EQ(system.sends, 0);
}

// In MappingNameTaken the fake hands back a live mapping but flags its name as already existing.
// OpenLink must still report MappingFailed and release that mapping.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, OpenFailureTest,
    ::testing::Values(PlatformFailure{"NoWindow", [](FakeSystem& s) { s.windowClasses.clear(); },
                                      LinkResult::NoWindow},
                      PlatformFailure{"RegisterFails",
                                      [](FakeSystem& s) { s.registerFails = true; },
                                      LinkResult::MessageNotRegistered},
                      PlatformFailure{"AtomFails", [](FakeSystem& s) { s.atomFails = true; },
                                      LinkResult::AtomFailed},
                      PlatformFailure{"MappingFails", [](FakeSystem& s) { s.mappingFails = true; },
                                      LinkResult::MappingFailed},
                      PlatformFailure{"MappingNameTaken",
                                      [](FakeSystem& s) { s.mappingExists = true; },
                                      LinkResult::MappingFailed},
                      PlatformFailure{"ViewFails", [](FakeSystem& s) { s.viewFails = true; },
                                      LinkResult::ViewFailed}),
    testing::CaseName());

// Here OpenLink runs without a ResetLink first. The window it found stays recorded after the
// failure, and only ResetLink clears it.
TEST_F(ClientTest, FailedRegistrationKeepsTheWindowUntilTheNextReset) {
    system.registerFails = true;
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_NE(link.windowHandle, 0u);
    EXPECT_EQ(link.messageId, 0u);
    ResetLink(link);
    EXPECT_EQ(link.windowHandle, 0u);
}

TEST_F(ClientTest, VersionStillZeroAfterFiveAttemptsThroughFallbackClassGives14) {
    system.windowClasses = {"FS98MAIN"};
    system.simulator.options.interfaceVersion = 0;
    system.simulator.options.simulatorVersion = 0;
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_EQ(result, LinkResult::BadVersionFallback);
    // With both versions zero, the client tries the query five times, pausing along the way. It
    // then gives up with BadVersionFallback, because the window was found only under the fallback
    // class.
    EXPECT_EQ(system.sends, 5);
    EXPECT_GE(system.pauses, 5);
    ExpectClosed();
}

// A second OpenLink reports AlreadyOpen. It must keep the same view and leave the link working for
// a full read exchange.
TEST_F(ClientTest, AnOpenLinkIsNotOpenedAgainAndKeepsWorking) {
    Open();
    const std::byte* view = link.view->data();
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_EQ(result, LinkResult::AlreadyOpen);
    EXPECT_EQ(link.view->data(), view);
    std::int32_t version = 0;
    ASSERT_TRUE(QueueRead(link, kInterfaceVersionOffset, 4, &version, result));
    EXPECT_TRUE(ExchangeRequests(link, result));
    EXPECT_EQ(version, static_cast<std::int32_t>(system.simulator.options.interfaceVersion));
}

// An exchange with an empty queue reports NothingQueued and never calls Send.
TEST_F(ClientTest, NothingQueuedSendsNothing) {
    Open();
    const int sendsAfterOpen = system.sends;
    EXPECT_FALSE(ExchangeRequests(link, result));
    EXPECT_EQ(result, LinkResult::NothingQueued);
    EXPECT_EQ(system.sends, sendsAfterOpen);
}

// result is reset to Ok before each call, so every check proves that the call itself set NotOpen.
TEST_F(ClientTest, EveryOperationOnAClosedLinkGives9) {
    std::uint32_t value = 0;
    EXPECT_FALSE(QueueRead(link, 0x3304, 4, &value, result));
    EXPECT_EQ(result, LinkResult::NotOpen);
    result = LinkResult::Ok;
    EXPECT_FALSE(QueueWrite(link, 0x3304, 4, &value, result));
    EXPECT_EQ(result, LinkResult::NotOpen);
    result = LinkResult::Ok;
    EXPECT_FALSE(ExchangeRequests(link, result));
    EXPECT_EQ(result, LinkResult::NotOpen);
    EXPECT_EQ(system.sends, 0);
}

struct SendFailure {
    const char* name;
    std::uint32_t lastError;
    LinkResult expected;
};
QUORVEL_PRINT_CASE_NAME(SendFailure)

class SendFailureTest : public ClientTest, public ::testing::WithParamInterface<SendFailure> {};

TEST_P(SendFailureTest, AllTriesFailThenTheLastErrorDecides) {
    Open();
    // The counters are zeroed after Open so that only the exchange's own tries are counted.
    system.sends = 0;
    system.pauses = 0;
    system.sendFails = true;
    system.sendError = GetParam().lastError;
    std::uint64_t target = 0x1111;
    ASSERT_TRUE(QueueRead(link, kLatitudeOffset, 8, &target, result));
    EXPECT_FALSE(ExchangeRequests(link, result));
    EXPECT_EQ(result, GetParam().expected);
    // Ten failed sends, each followed by a pause. Then the last error decides: 0 gives
    // SendFailedNoError, and the timeout code gives SendFailed.
    EXPECT_EQ(system.sends, 10);
    EXPECT_EQ(system.pauses, 10);
    EXPECT_EQ(target, 0x1111u) << "a failed cycle must leave the target as it was";
    EXPECT_EQ(link.cursor, link.view->data()) << "the queue is empty after any send";
    system.sendFails = false;
    // With sends working again, the next exchange finds nothing queued. The failed cycle emptied
    // the queue rather than keeping it for a retry.
    EXPECT_FALSE(ExchangeRequests(link, result));
    EXPECT_EQ(result, LinkResult::NothingQueued);
}

INSTANTIATE_TEST_SUITE_P(LastError, SendFailureTest,
                         ::testing::Values(SendFailure{"NoError", 0, LinkResult::SendFailedNoError},
                                           SendFailure{"Timeout", 1460, LinkResult::SendFailed}),
                         testing::CaseName());

TEST_F(ClientTest, AFailedQueueingChangesNeitherAreaNorCursor) {
    Open();
    std::uint32_t value = 0;
    ASSERT_TRUE(QueueRead(link, 0x3304, 4, &value, result));
    std::array<std::byte, kAreaSize> before;
    std::memcpy(before.data(), link.view->data(), kAreaSize);
    const std::byte* cursor = link.cursor;
    // A read too large for the room left, and a write whose size would wrap around, must both fail
    // with DoesNotFit. Neither may touch the area or move the cursor.
    EXPECT_FALSE(QueueRead(link, 0, 32492, nullptr, result));
    EXPECT_EQ(result, LinkResult::DoesNotFit);
    EXPECT_FALSE(QueueWrite(link, 0, 0xFFFFFFFFu, &value, result)) << "no wrap-around of size";
    EXPECT_EQ(result, LinkResult::DoesNotFit);
    EXPECT_EQ(link.cursor, cursor);
    EXPECT_EQ(std::memcmp(before.data(), link.view->data(), kAreaSize), 0);
}

TEST_F(ClientTest, ReadsAndWritesAreLaidDownAsPackedLittleEndianRecords) {
    Open();
    const std::uint16_t word = 0xBEEF;
    std::uint64_t target = 0;
    ASSERT_TRUE(QueueWrite(link, 0x4000, 2, &word, result));
    ASSERT_TRUE(QueueRead(link, 0x4000, 8, &target, result));
    // A write is a 12-byte header plus its data. A read is a 16-byte header plus room for the
    // answer. Here that is 12 + 2 for the write and 16 + 8 for the read, 38 bytes in all.
    EXPECT_EQ(Queued(), 12u + 2 + 16 + 8);
    const std::byte* area = link.view->data();
    // The write's header holds kind 2, offset 0x4000 and size 2, followed by its two data bytes at
    // 12, stored little-endian.
    EXPECT_EQ(LoadU32(area), 2u);
    EXPECT_EQ(LoadU32(area + 4), 0x4000u);
    EXPECT_EQ(LoadU32(area + 8), 2u);
    EXPECT_EQ(LoadU16(area + 12), 0xBEEF);
    // The read starts right after the write's data at 14, with no padding, and holds kind 1,
    // offset, size 8 and its target field.
    EXPECT_EQ(LoadU32(area + 14), 1u);
    EXPECT_EQ(LoadU32(area + 18), 0x4000u);
    EXPECT_EQ(LoadU32(area + 22), 8u);
    EXPECT_NE(LoadU32(area + 26), 0u) << "a read with a target carries a non-zero target";
    ASSERT_TRUE(ExchangeRequests(link, result));
    // The read asks for the offset just written, so the low 16 bits of target come back as 0xBEEF.
    EXPECT_EQ(target & 0xFFFF, 0xBEEFu);
}

// Answers that break the layout: the walk stops without touching memory
// outside the area or past the read's own buffer.
struct Spoiling {
    const char* name;
    void (*spoil)(std::byte* area);
};
QUORVEL_PRINT_CASE_NAME(Spoiling)

class HostileAnswerTest : public ClientTest, public ::testing::WithParamInterface<Spoiling> {};

TEST_P(HostileAnswerTest, EndsTheWalkWithoutOverrunningTheTarget) {
    Open();
    // Guard bytes of 0xAA sit on both sides of the 8-byte target. Any byte written past the read's
    // own buffer changes one of them.
    struct Guarded {
        std::array<unsigned char, 32> before;
        std::uint64_t value;
        std::array<unsigned char, 32> after;
    } buffer;
    std::memset(&buffer, 0xAA, sizeof buffer);
    buffer.value = 0;
    // The hook spoils the area after the simulator has answered, so the client's walk over the
    // answers meets the broken layout.
    system.afterServe = GetParam().spoil;
    ASSERT_TRUE(QueueRead(link, kLatitudeOffset, 8, &buffer.value, result));
    result = LinkResult::Ok;
    EXPECT_FALSE(ExchangeRequests(link, result));
    for (unsigned char c : buffer.before) {
        ASSERT_EQ(c, 0xAA);
    }
    for (unsigned char c : buffer.after) {
        ASSERT_EQ(c, 0xAA);
    }
    // Whatever the spoiling, the exchange still empties the queue.
    EXPECT_EQ(link.cursor, link.view->data());
}

// SizeGrown and SizePastArea enlarge the read's size far beyond its buffer and the area.
// SizeJustPastLimit is one byte more than a read header leaves below kAreaLimit. TargetNotQueued
// names a target the client never queued.
INSTANTIATE_TEST_SUITE_P(
    Layout, HostileAnswerTest,
    ::testing::Values(
        Spoiling{"SizeGrown", [](std::byte* a) { StoreU32(a + kSizeAt, 4096); }},
        Spoiling{"SizePastArea", [](std::byte* a) { StoreU32(a + kSizeAt, 0xFFFFFFF0u); }},
        Spoiling{"SizeJustPastLimit",
                 [](std::byte* a) { StoreU32(a + kSizeAt, kAreaLimit - kReadHeaderSize + 1); }},
        Spoiling{"UnknownKind", [](std::byte* a) { StoreU32(a + kKindAt, 3); }},
        Spoiling{"TargetNotQueued", [](std::byte* a) { StoreU32(a + kTargetAt, 77); }},
        Spoiling{"NoTerminator",
                 [](std::byte* a) {
                     // Puts a header every 12 bytes up to the last whole one, each a write of zero
                     // bytes at offset zero.
                     for (std::size_t at = 0; at + 12 <= kAreaSize; at += 12) {
                         StoreHeader(a + at, RecordHeader{kKindWrite, 0, 0, 0});
                     }
                 }}),
    testing::CaseName());

TEST_F(ClientTest, AnUnknownKindLeavesTheResultAsItWasAndKeepsEarlierReads) {
    Open();
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    system.simulator.options.fixedLatitude = 50.0;
    system.simulator.options.fixedLongitude = 8.0;
    ASSERT_TRUE(QueueRead(link, kLatitudeOffset, 8, &first, result));
    ASSERT_TRUE(QueueRead(link, kLongitudeOffset, 8, &second, result));
    // Offset 16 + 8 is the second read's kind field: it lies past the first read's 16-byte header
    // and 8 answer bytes. Setting it to 9 makes that record unknown.
    system.afterServe = [](std::byte* a) { StoreU32(a + 16 + 8, 9); };
    result = LinkResult::DoesNotFit;
    EXPECT_FALSE(ExchangeRequests(link, result));
    // The walk stops at the unknown record without setting result, so the DoesNotFit planted
    // beforehand survives. The first read was already copied out; the second was not.
    EXPECT_EQ(result, LinkResult::DoesNotFit);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(second, 0u);
}

TEST_F(ClientTest, OpenAgainstMalformedAnswersFailsWithoutClaimingSuccess) {
    // The open's own version query is answered with an unknown kind. OpenLink must report
    // BadAnswer and release everything it had acquired.
    system.afterServe = [](std::byte* a) { StoreU32(a + kKindAt, 3); };
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_EQ(result, LinkResult::BadAnswer);
    ExpectClosed();
}

// CloseLink leaves the versions alone, may be called again on a closed link, and leaves the link
// able to open afresh.
TEST_F(ClientTest, CloseReleasesEverythingAndMayBeRepeated) {
    Open();
    link.SimulatorVersion = 9;
    CloseLink(link);
    ExpectClosed();
    EXPECT_EQ(link.SimulatorVersion, 9u) << "versions stay as they are";
    CloseLink(link);
    ExpectClosed();
    EXPECT_TRUE(OpenLink(link, 0, result));
}

// ResetLink on an open link releases everything, just as CloseLink does.
TEST_F(ClientTest, ResetOnAnOpenLinkReleasesItSoThatItCanBeOpenedAgain) {
    Open();
    ResetLink(link);
    ExpectClosed();
    EXPECT_TRUE(OpenLink(link, 0, result));
}

TEST(RequestAreaName, IsTheMessageNameWithTheProcessIdInUpperCaseHex) {
    // The process id appears in upper-case hex without leading zeros, so the name grows with the
    // id. The largest id gives the longest name, 23 characters.
    EXPECT_EQ(RequestAreaName(0x1A2B), "FSASMLIB:IPC:1A2B:1");
    EXPECT_EQ(RequestAreaName(0x5), "FSASMLIB:IPC:5:1");
    EXPECT_EQ(RequestAreaName(0xFFFFFFFFu), "FSASMLIB:IPC:FFFFFFFF:1");
    EXPECT_EQ(RequestAreaName(0xFFFFFFFFu).size(), 23u);
}

}  // namespace
}  // namespace quorvel::simlink
