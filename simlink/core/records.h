#pragma once
// The layout of the request area that the viewer and the simulator share:
// both sides read and write it through these definitions and nothing else.
//
// Records lie one after the other from the area's first byte, little-endian,
// packed without gaps:
//   read   kind=1, offset, size, target (16 bytes), then size bytes of answer
//   write  kind=2, offset, size (12 bytes), then size bytes to take
// and a 32-bit zero behind the last record ends the list.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvel::simlink {

inline constexpr char kMessageName[] = "FSASMLIB:IPC";
inline constexpr char kPrimaryWindowClass[] = "UIPCMAIN";
inline constexpr char kFallbackWindowClass[] = "FS98MAIN";

inline constexpr std::size_t kAreaSize = 0x8000;
// Records plus terminator never go past this; the rest of the area is unused.
inline constexpr std::size_t kAreaLimit = 0x7F00;

inline constexpr std::uint32_t kKindEnd = 0;
inline constexpr std::uint32_t kKindRead = 1;
inline constexpr std::uint32_t kKindWrite = 2;

inline constexpr std::size_t kReadHeaderSize = 16;
inline constexpr std::size_t kWriteHeaderSize = 12;
inline constexpr std::size_t kTerminatorSize = 4;

// Byte positions inside a record header.
inline constexpr std::size_t kKindAt = 0;
inline constexpr std::size_t kOffsetAt = 4;
inline constexpr std::size_t kSizeAt = 8;
inline constexpr std::size_t kTargetAt = 12;

// Offsets of the simulator's table that the link itself uses.
inline constexpr std::uint32_t kInterfaceVersionOffset = 0x3304;
inline constexpr std::uint32_t kSimulatorVersionOffset = 0x3308;
inline constexpr std::uint32_t kClientVersionOffset = 0x330A;
inline constexpr std::uint32_t kLatitudeOffset = 0x0560;
inline constexpr std::uint32_t kLongitudeOffset = 0x0568;
inline constexpr std::uint32_t kAltitudeOffset = 0x0570;
inline constexpr std::uint32_t kHeadingOffset = 0x0580;
inline constexpr std::uint32_t kGroundSpeedOffset = 0x02B4;
inline constexpr std::uint32_t kOnGroundOffset = 0x0366;  // 2 bytes: 1 on the ground, 0 not

// The high word of the simulator-version answer that marks a genuine answer.
inline constexpr std::uint32_t kVersionMark = 0xFADE;
inline constexpr std::int32_t kLowestInterfaceVersion = 0x19980005;

// Fields are copied bytewise: the area gives no alignment guarantee.
inline std::uint32_t LoadU32(const std::byte* at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | std::to_integer<std::uint32_t>(at[i]);
    }
    return value;
}

inline std::uint16_t LoadU16(const std::byte* at) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(at[0]) |
                                      (std::to_integer<unsigned>(at[1]) << 8));
}

inline void StoreU32(std::byte* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }
}

struct RecordHeader {
    std::uint32_t kind = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::uint32_t target = 0;  // reads only
};

inline std::size_t HeaderSize(std::uint32_t kind) {
    return kind == kKindRead ? kReadHeaderSize : kWriteHeaderSize;
}

inline RecordHeader LoadHeader(const std::byte* at) {
    RecordHeader header;
    header.kind = LoadU32(at + kKindAt);
    header.offset = LoadU32(at + kOffsetAt);
    header.size = LoadU32(at + kSizeAt);
    if (header.kind == kKindRead) {
        header.target = LoadU32(at + kTargetAt);
    }
    return header;
}

inline void StoreHeader(std::byte* at, const RecordHeader& header) {
    StoreU32(at + kKindAt, header.kind);
    StoreU32(at + kOffsetAt, header.offset);
    StoreU32(at + kSizeAt, header.size);
    if (header.kind == kKindRead) {
        StoreU32(at + kTargetAt, header.target);
    }
}

// The bytes a record of this kind and data size takes, 64-bit so that no
// size a peer writes can wrap around.
inline std::uint64_t RecordBytes(std::uint32_t kind, std::uint32_t size) {
    return HeaderSize(kind) + std::uint64_t{size};
}

}  // namespace quorvel::simlink
