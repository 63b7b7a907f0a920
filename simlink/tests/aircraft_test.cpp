// The aircraft's six values in one exchange: their units, what counts as
// sane, and what a hostile simulator's answers leave of them.

#include "simlink/core/aircraft.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "simlink/core/records.h"
#include "simlink/sim/flight_route.h"
#include "simlink/tests/case_name.h"
#include "simlink/tests/fake_transport.h"

namespace quorvel::simlink {
namespace {

// This is 2 to the 32nd. A full turn of heading is this many steps, and an altitude is metres
// scaled by it, its low 32 bits being the fraction.
constexpr double kTwoTo32 = 65536.0 * 65536.0;

// A heading is its value times 360 over 2^32, so 0x40000000 is a quarter turn and 0xFFFFFFFF is
// one step short of 360. The altitude's low word is a fraction, so adding 1<<31 adds half a metre
// and gives 3048.5. Speed has 16 fraction bits, so 0x8000 is 0.5 m/s.
TEST(AircraftUnits, GiveDegreesMetresAndMetresPerSecond) {
    const struct {
        std::uint32_t value;
        double degrees;
    } headings[] = {{0, 0.0},
                    {0x40000000u, 90.0},
                    {0x80000000u, 180.0},
                    {0xC0000000u, 270.0},
                    {0xFFFFFFFFu, 360.0 - 360.0 / kTwoTo32}};
    for (const auto& h : headings) {
        EXPECT_DOUBLE_EQ(HeadingDegrees(h.value), h.degrees) << h.value;
    }
    const struct {
        std::int64_t value;
        double metres;
    } altitudes[] = {{0, 0.0},
                     {1000ll << 32, 1000.0},
                     {(3048ll << 32) + (1ll << 31), 3048.5},
                     {-(400ll << 32), -400.0}};
    for (const auto& a : altitudes) {
        EXPECT_DOUBLE_EQ(AltitudeMetres(a.value), a.metres) << a.value;
    }
    EXPECT_DOUBLE_EQ(GroundSpeedMetresPerSecond(230u << 16), 230.0);
    EXPECT_DOUBLE_EQ(GroundSpeedMetresPerSecond(0x8000u), 0.5);
}

// The whole 16-bit word is compared: 0x0100 has a zero low byte yet gives no value, so only 0 and
// 1 count as a flag.
TEST(AircraftUnits, TheOnGroundFlagIsOneOrZeroAndNothingElse) {
    const struct {
        std::uint16_t value;
        std::optional<bool> onGround;
    } flags[] = {
        {0, false}, {1, true}, {2, std::nullopt}, {0x0100, std::nullopt}, {0xFFFF, std::nullopt}};
    for (const auto& f : flags) {
        AircraftValues values;
        values.onGround = f.value;
        EXPECT_EQ(SaneReading(values).OnGround, f.onGround) << f.value;
    }
}

TEST(AircraftUnits, TheStandInWritesWhatTheReaderReads) {
    for (double degrees : {0.0, 45.0, 193.7, 359.9}) {
        EXPECT_NEAR(HeadingDegrees(sim::HeadingValue(degrees)), degrees, 1e-6);
    }
    EXPECT_NEAR(HeadingDegrees(sim::HeadingValue(-90.0)), 270.0, 1e-6);
    EXPECT_NEAR(HeadingDegrees(sim::HeadingValue(360.0)), 0.0, 1e-6);
    for (double metres : {-400.0, 0.0, 3048.0, 12500.25}) {
        EXPECT_DOUBLE_EQ(AltitudeMetres(sim::AltitudeValue(metres)), metres);
    }
    EXPECT_NEAR(GroundSpeedMetresPerSecond(sim::GroundSpeedValue(231.3)), 231.3, 1e-4);
}

// Which values of a reading are given; the rest stay empty.
struct Sanity {
    const char* name;
    AircraftValues values;
    bool position;
    bool altitude;
    bool speed;
};
QUORVEL_PRINT_CASE_NAME(Sanity)

AircraftValues Values(double latitude, double longitude, double metres, double speed) {
    // The heading 0x20000000 is an eighth turn, 45 degrees, which every case expects. Altitude and
    // speed are truncated toward zero when scaled to their fixed-point forms.
    return AircraftValues{sim::LatitudeValue(latitude), sim::LongitudeValue(longitude), 0x20000000u,
                          static_cast<std::int64_t>(metres * kTwoTo32),
                          static_cast<std::uint32_t>(speed * 65536.0)};
}

class SanityTest : public ::testing::TestWithParam<Sanity> {};

// No 32-bit heading is out of range, so the heading is asserted in every case, while the other
// three values depend on the case.
TEST_P(SanityTest, KeepsOnlyWhatAnAircraftCanShow) {
    const AircraftReading reading = SaneReading(GetParam().values);
    EXPECT_EQ(reading.Position.has_value(), GetParam().position);
    EXPECT_EQ(reading.AltitudeMetres.has_value(), GetParam().altitude);
    EXPECT_EQ(reading.GroundSpeedMetresPerSecond.has_value(), GetParam().speed);
    ASSERT_TRUE(reading.HeadingDegrees) << "every heading value is an angle";
    EXPECT_DOUBLE_EQ(*reading.HeadingDegrees, 45.0);
}

// The largest int64, used as a raw latitude or altitude far beyond any that can occur.
constexpr std::int64_t kMaxInt64 = 0x7FFFFFFFFFFFFFFFll;

// The cases sit on the edges. Latitude 90 passes and 90.001 fails. Altitudes from -1000 to 100000
// metres pass inclusive, and half a metre past either end fails. A speed of 1500 m/s passes and
// 1500.5 fails. Raw zero for both latitude and longitude gives no position, while a zero latitude
// or a zero longitude alone keeps it. The minimum int64 is written -kMaxInt64 - 1 because no int64
// literal has its magnitude.
INSTANTIATE_TEST_SUITE_P(
    Values, SanityTest,
    ::testing::Values(
        Sanity{"Cruising", Values(52.5, 9.9, 3048, 230), true, true, true},
        Sanity{"NorthPole", Values(90, 0.5, 0, 0), true, true, true},
        Sanity{"Equator", Values(0, 9.9, 0, 0), true, true, true},
        Sanity{"ZeroMeridian", Values(51.5, 0, 0, 0), true, true, true},
        Sanity{"NoFlight", AircraftValues{0, 0, 0x20000000u, 0, 0}, false, true, true},
        Sanity{"PastThePole", Values(90.001, 9.9, 0, 0), false, true, true},
        Sanity{"LatitudeMax", AircraftValues{kMaxInt64, 1, 0x20000000u, 0, 0}, false, true, true},
        Sanity{"DeadSea", Values(31.5, 35.5, -430, 5), true, true, true},
        Sanity{"LowestAltitude", Values(52, 9, -1000, 0), true, true, true},
        Sanity{"BelowLowest", Values(52, 9, -1000.5, 0), true, false, true},
        Sanity{"HighestAltitude", Values(52, 9, 100000, 0), true, true, true},
        Sanity{"AboveHighest", Values(52, 9, 100000.5, 0), true, false, true},
        Sanity{"AltitudeMax", AircraftValues{1, 1, 0x20000000u, kMaxInt64, 0}, true, false, true},
        Sanity{"AltitudeMin", AircraftValues{1, 1, 0x20000000u, -kMaxInt64 - 1, 0}, true, false,
               true},
        Sanity{"FastestSpeed", Values(52, 9, 0, 1500), true, true, true},
        Sanity{"TooFast", Values(52, 9, 0, 1500.5), true, true, false},
        Sanity{"SpeedMax", AircraftValues{1, 1, 0x20000000u, 0, 0xFFFFFFFFu}, true, true, false}),
    testing::CaseName());

class ReadAircraftTest : public ::testing::Test {
  protected:
    void Open() {
        system.simulator.options.fixedLatitude = 52.5;
        system.simulator.options.fixedLongitude = 6.0;
        system.simulator.options.fixedHeading = 135.0;
        system.simulator.options.fixedAltitude = 950.0;
        LinkResult result = LinkResult::Ok;
        ResetLink(link);
        ASSERT_TRUE(OpenLink(link, 0, result));
        system.sends = 0;
    }

    testing::FakeSystem system;
    LinkState link{testing::MakeFakeTransport(system), LinkTiming{50, 10, 100, 5}};
    AircraftReading reading;
    PositionTexts texts;
};

TEST_F(ReadAircraftTest, ReadsAllSixInOneExchange) {
    Open();
    ASSERT_TRUE(ReadAircraft(link, reading, texts));
    // All six reads must travel in a single message, and the cursor must be back at the start of
    // the area afterwards. The texts use the running decimal separator, and 6.0 is written as "6"
    // with no fraction.
    EXPECT_EQ(system.sends, 1);
    ASSERT_TRUE(reading.Position);
    EXPECT_NEAR(reading.Position->Latitude, 52.5, 1e-12);
    EXPECT_NEAR(reading.Position->Longitude, 6.0, 1e-12);
    EXPECT_NEAR(reading.HeadingDegrees.value_or(-1), 135.0, 1e-6);
    EXPECT_NEAR(reading.AltitudeMetres.value_or(-1), 950.0, 1e-9);
    EXPECT_EQ(reading.GroundSpeedMetresPerSecond, 0.0) << "a held aircraft stands still";
    EXPECT_EQ(reading.OnGround, false) << "held in the air";
    const std::string point(1, RunningDecimalSeparator());
    EXPECT_EQ(texts.LatitudeText, "52" + point + "5");
    EXPECT_EQ(texts.LongitudeText, "6");
    EXPECT_EQ(link.cursor, link.view->data());
}

TEST_F(ReadAircraftTest, ReadsTheRouteWithItsSpeed) {
    Open();
    // With only the held latitude cleared, the test expects the route: just off Hamburg, rolling
    // for takeoff at a heading of about 193.7, with altitude 0 and the on-ground flag set.
    system.simulator.options.fixedLatitude.reset();
    system.simulator.options.speedMetresPerSecond = 230;
    ASSERT_TRUE(ReadAircraft(link, reading, texts));
    ASSERT_TRUE(reading.Position);
    EXPECT_NEAR(reading.Position->Latitude, 53.63, 0.05) << "just off Hamburg";
    EXPECT_NEAR(reading.HeadingDegrees.value_or(-1), 193.7, 0.1);
    EXPECT_NEAR(reading.GroundSpeedMetresPerSecond.value_or(-1), 230.0, 1e-4);
    EXPECT_EQ(reading.AltitudeMetres, 0.0) << "on the takeoff roll";
    EXPECT_EQ(reading.OnGround, true);
}

TEST_F(ReadAircraftTest, WithoutALinkGivesNothingAndSendsNothing) {
    texts.LatitudeText = "50";
    // Open is never called, so the read fails with NotOpen before anything is sent, and the texts
    // keep the value set beforehand.
    const LinkOutcome read = ReadAircraft(link, reading, texts);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, LinkResult::NotOpen);
    EXPECT_FALSE(reading.Position || reading.HeadingDegrees || reading.AltitudeMetres ||
                 reading.GroundSpeedMetresPerSecond || reading.OnGround);
    EXPECT_EQ(texts.LatitudeText, "50") << "the last position stays";
    EXPECT_EQ(system.sends, 0);
}

TEST_F(ReadAircraftTest, AQueueTooFullForAllSixQueuesNone) {
    Open();
    // One read this large leaves too little room in the queue for all six of ReadAircraft's reads.
    std::vector<unsigned char> big(32512 - 4 - 16 - 100);
    LinkResult result = LinkResult::Ok;
    ASSERT_TRUE(
        QueueRead(link, 0x4000, static_cast<std::uint32_t>(big.size()), big.data(), result));
    const std::byte* cursor = link.cursor;
    // ReadAircraft queues all six reads or none. Its partial reads are taken back, so the cursor
    // and the target count are as they were after the big read, which still exchanges alone.
    const LinkOutcome read = ReadAircraft(link, reading, texts);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, LinkResult::DoesNotFit);
    EXPECT_EQ(link.cursor, cursor) << "the reads that fitted were taken back";
    EXPECT_EQ(link.readTargetCount, 1u);
    EXPECT_TRUE(ExchangeRequests(link, result)) << "what was queued before still travels alone";
}

// Answers that spoil the tick's exchange after the simulator has served it.
struct Spoiling {
    const char* name;
    std::function<void(std::byte*)> spoil;
    bool position;  // what is still given
    bool heading;
    bool altitude;
    bool speed;
    bool onGround;
};
QUORVEL_PRINT_CASE_NAME(Spoiling)

// The records of the tick in the order ReadAircraft queues them.
constexpr std::array<std::uint32_t, 6> kSizes = {8, 8, 4, 8, 4, 2};

// Gives the byte offset of a record in the answered area, each record being a read header plus its
// data; record 2 starts at 2*kReadHeaderSize + 16.
std::size_t RecordAt(int index) {
    std::size_t at = 0;
    for (int i = 0; i < index; ++i) {
        at += kReadHeaderSize + kSizes[i];
    }
    return at;
}

// Writes the value little-endian into the record's data, only as many bytes as that record holds:
// PutData(a, 5, 2) writes 02 00 to the on-ground flag.
void PutData(std::byte* area, int index, std::uint64_t value) {
    std::byte* data = area + RecordAt(index) + kReadHeaderSize;
    for (std::uint32_t i = 0; i < kSizes[index]; ++i) {
        data[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }
}

class HostileReadTest : public ReadAircraftTest, public ::testing::WithParamInterface<Spoiling> {};

// The reads queued into guarded targets, as ReadAircraft does: nothing may
// be written outside them or the area, whatever the answer.
TEST_P(HostileReadTest, WritesNothingOutsideItsTargets) {
    Open();
    // Guards of 0xAA on both sides of the values catch any write past a target, and the copy of
    // the area beyond kAreaLimit catches writes past the usable area.
    struct Guarded {
        std::array<unsigned char, 64> before;
        AircraftValues values;
        std::array<unsigned char, 64> after;
    } buffer;
    buffer.before.fill(0xAA);
    buffer.after.fill(0xAA);
    std::array<std::byte, kAreaSize - kAreaLimit> areaTail;
    std::memcpy(areaTail.data(), link.view->data() + kAreaLimit, areaTail.size());
    system.afterServe = GetParam().spoil;
    LinkResult result = LinkResult::Ok;
    AircraftValues& v = buffer.values;
    // The reads are queued by hand, in ReadAircraft's order and sizes, so that their targets lie
    // inside the guarded struct.
    ASSERT_TRUE(QueueRead(link, kLatitudeOffset, 8, &v.latitude, result));
    ASSERT_TRUE(QueueRead(link, kLongitudeOffset, 8, &v.longitude, result));
    ASSERT_TRUE(QueueRead(link, kHeadingOffset, 4, &v.heading, result));
    ASSERT_TRUE(QueueRead(link, kAltitudeOffset, 8, &v.altitude, result));
    ASSERT_TRUE(QueueRead(link, kGroundSpeedOffset, 4, &v.groundSpeed, result));
    ASSERT_TRUE(QueueRead(link, kOnGroundOffset, 2, &v.onGround, result));
    // Its outcome is left unchecked, since this test asks only where bytes may land.
    ExchangeRequests(link, result);
    for (unsigned char c : buffer.before) {
        ASSERT_EQ(c, 0xAA);
    }
    for (unsigned char c : buffer.after) {
        ASSERT_EQ(c, 0xAA);
    }
    EXPECT_EQ(std::memcmp(areaTail.data(), link.view->data() + kAreaLimit, areaTail.size()), 0);
    // Whatever the answer, the exchange leaves the cursor at the start of the area.
    EXPECT_EQ(link.cursor, link.view->data());
}

TEST_P(HostileReadTest, GivesOnlySaneValuesAndKeepsTheLastPosition) {
    Open();
    ASSERT_TRUE(ReadAircraft(link, reading, texts));
    // The first, clean read fixes the texts that a spoiled read must leave as they were.
    const PositionTexts before = texts;
    system.simulator.options.fixedLatitude = 48.0;  // so that a new position would show
    system.afterServe = GetParam().spoil;
    const LinkOutcome read = ReadAircraft(link, reading, texts);
    EXPECT_EQ(read.ok(), GetParam().heading) << "a heading is given whenever the exchange is";
    EXPECT_EQ(reading.Position.has_value(), GetParam().position);
    EXPECT_EQ(reading.HeadingDegrees.has_value(), GetParam().heading);
    EXPECT_EQ(reading.AltitudeMetres.has_value(), GetParam().altitude);
    EXPECT_EQ(reading.GroundSpeedMetresPerSecond.has_value(), GetParam().speed);
    EXPECT_EQ(reading.OnGround.has_value(), GetParam().onGround);
    if (!GetParam().position) {
        EXPECT_EQ(texts.LatitudeText, before.LatitudeText);
        EXPECT_EQ(texts.LongitudeText, before.LongitudeText);
    }
    system.afterServe = nullptr;
    ASSERT_TRUE(ReadAircraft(link, reading, texts)) << "the link still works";
    // The clean read that follows shows the new latitude 48, so the spoiled answer did not stop
    // the link from working.
    EXPECT_NEAR(reading.Position.value_or(AircraftPosition{}).Latitude, 48.0, 1e-9);
}

// Spoilings of the list's shape (an early end, a changed size, crossed or repeated targets) leave
// no value at all. A bad value drops only that value, and the exchange still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Answers, HostileReadTest,
    ::testing::Values(
        Spoiling{"EndsAfterTheFirst", [](std::byte* a) { StoreU32(a + RecordAt(1), kKindEnd); },
                 false, false, false, false, false},
        Spoiling{"EndsBeforeTheLast", [](std::byte* a) { StoreU32(a + RecordAt(4), kKindEnd); },
                 false, false, false, false, false},
        Spoiling{"EndsBeforeTheFlag", [](std::byte* a) { StoreU32(a + RecordAt(5), kKindEnd); },
                 false, false, false, false, false},
        Spoiling{"HeadingAnsweredShort",
                 [](std::byte* a) { StoreU32(a + RecordAt(2) + kSizeAt, 2); }, false, false, false,
                 false, false},
        Spoiling{"AltitudeAnsweredLong",
                 [](std::byte* a) { StoreU32(a + RecordAt(3) + kSizeAt, 12); }, false, false, false,
                 false, false},
        Spoiling{"SpeedPastTheArea",
                 [](std::byte* a) { StoreU32(a + RecordAt(4) + kSizeAt, 0xFFFFFFF0u); }, false,
                 false, false, false, false},
        Spoiling{"TargetsSwapped",
                 [](std::byte* a) {
                     // Writes the first two records' target fields crosswise.
                     StoreU32(a + RecordAt(0) + kTargetAt, 2);
                     StoreU32(a + RecordAt(1) + kTargetAt, 1);
                 },
                 false, false, false, false, false},
        Spoiling{"TargetDoubled", [](std::byte* a) { StoreU32(a + RecordAt(1) + kTargetAt, 1); },
                 false, false, false, false, false},
        Spoiling{
            "PastThePole",
            [](std::byte* a) { PutData(a, 0, static_cast<std::uint64_t>(sim::LatitudeValue(91))); },
            false, true, true, true, true},
        Spoiling{"NoFlight",
                 [](std::byte* a) {
                     // Both zero is the no-flight case: only the position goes, and the test
                     // checks that its texts stay.
                     PutData(a, 0, 0);
                     PutData(a, 1, 0);
                 },
                 false, true, true, true, true},
        Spoiling{"DeepUnderground",
                 [](std::byte* a) {
                     // -5000 metres is below the lowest allowed altitude of -1000, so only the
                     // altitude goes.
                     PutData(a, 3, static_cast<std::uint64_t>(sim::AltitudeValue(-5000)));
                 },
                 true, true, false, true, true},
        Spoiling{"FasterThanAnyAircraft", [](std::byte* a) { PutData(a, 4, 0xFFFFFFFFu); }, true,
                 true, true, false, true},
        Spoiling{"OnGroundFlagOutOfRange", [](std::byte* a) { PutData(a, 5, 2); }, true, true, true,
                 true, false},
        Spoiling{"AllBitsSet",
                 [](std::byte* a) {
                     // With all bits set, latitude and longitude read as raw -1, which is not the
                     // both-zero case, and the altitude reads as a tiny negative fraction, so
                     // these stay. The speed 0xFFFFFFFF is too fast, and the flag 0xFFFF is
                     // neither 0 nor 1.
                     for (int i = 0; i < 6; ++i) {
                         PutData(a, i, ~0ull);
                     }
                 },
                 true, true, true, false, false}),
    testing::CaseName());

}  // namespace
}  // namespace quorvel::simlink
