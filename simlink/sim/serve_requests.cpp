// Serving the records of one message.

#include "simlink/sim/serve_requests.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "simlink/core/records.h"
#include "simlink/sim/flight_route.h"

namespace quorvel::simlink::sim {

namespace {

// The version offsets only answer; what clients write there is kept apart.
constexpr std::uint32_t kVersionBlockStart = kInterfaceVersionOffset;
// The block runs from the interface version to the end of the 4-byte simulator version; TakeWrite
// drops any write overlapping it.
constexpr std::uint32_t kVersionBlockEnd = kSimulatorVersionOffset + 4;

// Little-endian: the low byte goes first, so value 0x0102 with bytes 2 stores 02 01; the caller
// keeps offset plus bytes inside the table.
void PutTable(SimState& state, std::uint32_t offset, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        state.table[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }
}

// Both fixed coordinates must be given for the hold; otherwise the time since start drives the
// route, with the first standFirstSeconds spent at the route's start and the rest shifted back by
// that stand, so with a stand of 10 s, 25 s after start the aircraft is 15 s into its route.
AircraftState Aircraft(const SimState& state) {
    const SimOptions& o = state.options;
    if (o.fixedLatitude && o.fixedLongitude) {
        // Held where it is, as the simulator's slew holds it: still, and
        // not on the ground.
        return AircraftState{GeoPosition{*o.fixedLatitude, *o.fixedLongitude}, o.fixedHeading,
                             o.fixedAltitude, 0.0, false};
    }
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - state.started;
    if (since.count() < o.standFirstSeconds) {
        AircraftState standing = AircraftOnRoute(state.route, 0, o.speedMetresPerSecond);
        standing.groundSpeedMetresPerSecond = 0;
        return standing;
    }
    return AircraftOnRoute(state.route, since.count() - o.standFirstSeconds,
                           o.speedMetresPerSecond);
}

// Rebuilt before each message's records are served, so reads see the aircraft as it is now and the
// version words always come from the options.
void RefreshTable(SimState& state) {
    const AircraftState aircraft = Aircraft(state);
    const GeoPosition& at = aircraft.position;
    PutTable(state, kLatitudeOffset, static_cast<std::uint64_t>(LatitudeValue(at.latitude)), 8);
    PutTable(state, kLongitudeOffset, static_cast<std::uint64_t>(LongitudeValue(at.longitude)), 8);
    PutTable(state, kHeadingOffset, HeadingValue(aircraft.headingDegrees), 4);
    PutTable(state, kAltitudeOffset,
             static_cast<std::uint64_t>(AltitudeValue(aircraft.altitudeMetres)), 8);
    PutTable(state, kGroundSpeedOffset, GroundSpeedValue(aircraft.groundSpeedMetresPerSecond), 4);
    PutTable(state, kOnGroundOffset, aircraft.onGround ? 1 : 0, 2);
    PutTable(state, kInterfaceVersionOffset, state.options.interfaceVersion, 4);
    PutTable(state, kSimulatorVersionOffset, state.options.simulatorVersion, 4);
}

// Bytes past the end of the table read as zero.
void ServeRead(const SimState& state, const RecordHeader& header, std::byte* data) {
    // Zeroed first so that only the in-table part is copied: with offset two bytes before the
    // table's end and size 4, two bytes are copied and two stay zero; an offset at or past the end
    // gives all zeros.
    std::memset(data, 0, header.size);
    if (header.offset < kTableSize) {
        const std::size_t count = std::min<std::size_t>(header.size, kTableSize - header.offset);
        std::memcpy(data, state.table.data() + header.offset, count);
    }
}

void TakeWrite(SimState& state, const RecordHeader& header, const std::byte* data) {
    // The client's version word is kept outside the table and only an exact 2-byte write at its
    // offset counts; any other write there goes through the checks below.
    if (header.offset == kClientVersionOffset && header.size == 2) {
        state.clientVersionWord = LoadU16(data);
        return;
    }
    // Computed in 64 bits so a large offset plus size can't wrap round and slip under the table
    // size.
    const std::uint64_t end = std::uint64_t{header.offset} + header.size;
    if (end > kTableSize || (header.offset < kVersionBlockEnd && end > kVersionBlockStart)) {
        return;
    }
    std::memcpy(state.table.data() + header.offset, data, header.size);
}

// Works through the records; false when they are malformed.
bool ServeRecords(SimState& state, std::byte* area) {
    std::size_t at = 0;
    // A record is served only after its kind, its header and then its data are each known to fit
    // below kAreaLimit; running out of room before an end marker is malformed.
    while (at + kTerminatorSize <= kAreaLimit) {
        const std::uint32_t kind = LoadU32(area + at);
        if (kind == kKindEnd) {
            return true;
        }
        if ((kind != kKindRead && kind != kKindWrite) || at + HeaderSize(kind) > kAreaLimit) {
            return false;
        }
        const RecordHeader header = LoadHeader(area + at);
        if (at + RecordBytes(kind, header.size) > kAreaLimit) {
            return false;
        }
        at += HeaderSize(kind);
        if (kind == kKindRead) {
            ServeRead(state, header, area + at);
        } else {
            TakeWrite(state, header, area + at);
        }
        at += header.size;
    }
    return false;
}

// The records of an area that ServeRecords accepted, in order.
std::vector<std::pair<RecordHeader, std::byte*>> Records(std::byte* area) {
    // Does no bounds checks of its own, so it relies on ServeRecords having walked the same area
    // and reached an end marker.
    std::vector<std::pair<RecordHeader, std::byte*>> records;
    for (std::size_t at = 0; LoadU32(area + at) != kKindEnd;) {
        const RecordHeader header = LoadHeader(area + at);
        at += HeaderSize(header.kind);
        records.emplace_back(header, area + at);
        at += header.size;
    }
    return records;
}

// Every read answered with half its bytes, the records packed anew: a layout
// that holds together, with sizes that aren't the ones asked for.
void HalveReads(std::byte* area) {
    // The data pointers point into the area itself, so everything is gathered into packed before
    // being copied back; sizes only shrink, so packed never outgrows what was there, and a read of
    // 5 bytes keeps its first 2.
    std::vector<std::byte> packed;
    for (auto [header, data] : Records(area)) {
        if (header.kind == kKindRead) {
            header.size /= 2;
        }
        std::byte fields[kReadHeaderSize];
        StoreHeader(fields, header);
        packed.insert(packed.end(), fields, fields + HeaderSize(header.kind));
        packed.insert(packed.end(), data, data + header.size);
    }
    // Appends kTerminatorSize zero bytes after the last record before the copy back.
    packed.resize(packed.size() + kTerminatorSize);
    std::memcpy(area, packed.data(), packed.size());
}

// Values no aircraft has: north of the pole, two million kilometres up,
// 65,536 m/s, an on-ground flag of 7. Every heading is an angle, so it keeps
// its value.
void PutOutOfRange(std::byte* area) {
    // Only records whose offset and size exactly match one of the four fields are changed;
    // 0xFFFFFFFF is 65,535.99998 m/s at 65,536 per m/s, just past the 65,535 cap GroundSpeedValue
    // applies.
    for (const auto& [header, data] : Records(area)) {
        std::uint64_t value = 0;
        if (header.offset == kLatitudeOffset && header.size == 8) {
            value = static_cast<std::uint64_t>(LatitudeValue(95.0));
        } else if (header.offset == kAltitudeOffset && header.size == 8) {
            value = static_cast<std::uint64_t>(AltitudeValue(2e9));
        } else if (header.offset == kGroundSpeedOffset && header.size == 4) {
            value = 0xFFFFFFFFu;
        } else if (header.offset == kOnGroundOffset && header.size == 2) {
            value = 7;
        } else {
            continue;
        }
        for (std::uint32_t i = 0; i < header.size; ++i) {
            data[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
        }
    }
}

// A hostile simulator: the answer says all is well, the records say otherwise.
void Spoil(Garbage garbage, std::byte* area) {
    // Runs after the records were served, so each case damages an answer that was otherwise filled
    // in properly.
    switch (garbage) {
        case Garbage::None:
            return;
        case Garbage::Size:
            // The size field is set far beyond the area, so a client trusting it would read past
            // the end.
            StoreU32(area + kSizeAt, 0x7FFFFFF0u);
            return;
        case Garbage::Kind:
            StoreU32(area + kKindAt, 7);
            return;
        case Garbage::Target:
            // Moves the target field by 1000 from the value it had.
            StoreU32(area + kTargetAt, LoadU32(area + kTargetAt) + 1000);
            return;
        case Garbage::Noise: {
            // A fixed seed gives the same noise on every run, so a failure it causes can be
            // reproduced; it covers the whole area, not only up to kAreaLimit.
            std::mt19937 noise(12345);
            for (std::size_t i = 0; i < kAreaSize; ++i) {
                area[i] = static_cast<std::byte>(noise() & 0xFF);
            }
            return;
        }
        case Garbage::Unterminated:
            // Empty write headers fill the area to its end with no end marker anywhere.
            for (std::size_t at = 0; at + kWriteHeaderSize <= kAreaSize; at += kWriteHeaderSize) {
                StoreHeader(area + at, RecordHeader{kKindWrite, 0, 0, 0});
            }
            return;
        case Garbage::Short: {
            const RecordHeader first = LoadHeader(area);
            // An end marker right after the first record cuts off every record after it.
            StoreU32(area + RecordBytes(first.kind, first.size), kKindEnd);
            return;
        }
        case Garbage::Resized:
            HalveReads(area);
            return;
        case Garbage::Range:
            PutOutOfRange(area);
            return;
    }
}

}  // namespace

SimState::SimState(SimOptions simOptions, FlightRoute flightRoute)
    : options(std::move(simOptions)),
      route(std::move(flightRoute)),
      started(std::chrono::steady_clock::now()) {}

// Malformed records give the answer 0 with the area left as far as serving got; otherwise the
// configured answer is returned, whether or not the records were spoiled.
std::int64_t ServeMessage(SimState& state, std::byte* area) {
    RefreshTable(state);
    if (!ServeRecords(state, area)) {
        return 0;
    }
    // The version query is answered properly, so that a client gets a link
    // to be fed garbage through.
    const bool versionQuery = LoadU32(area + kKindAt) == kKindRead &&
                              LoadU32(area + kOffsetAt) == kInterfaceVersionOffset;
    if (!versionQuery) {
        Spoil(state.options.garbage, area);
    }
    return state.options.answer;
}

}  // namespace quorvel::simlink::sim
