// Entries to bytes and back.

#include "viewer/core/record/track_codec.h"

#include <cmath>

namespace quorvel::viewer::record {

namespace {

// Byte 26 holds these bits. Three of them say that an optional value is present, kHasOnGround says
// OnGround is known, and kOnGround holds its value.
constexpr unsigned char kHasAltitude = 0x01;
constexpr unsigned char kHasSpeed = 0x02;
constexpr unsigned char kHasHeading = 0x04;
constexpr unsigned char kHasOnGround = 0x08;
constexpr unsigned char kOnGround = 0x10;

// Writes the value's bytes least significant first, whatever the host's byte order. Signed values
// go through their 64-bit two's complement, so int32 -1 is written as FF FF FF FF.
template <class T>
void Put(EntryBytes& bytes, std::size_t at, T value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[at + i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
    }
}

// Reads sizeof(T) bytes from the highest down, shifting each one in, to rebuild the little-endian
// value; the cast to a signed T brings back negative values.
template <class T>
T Get(const unsigned char* bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
        bits = (bits << 8) | bytes[at + i];
    }
    return static_cast<T>(bits);
}

// Rounds to the nearest unit. Example: latitude 47.12345678 times 1e7 is 471234567.8, which is
// stored as 471234568.
std::int32_t Scaled(double value, double scale) {
    return static_cast<std::int32_t>(std::llround(value * scale));
}

unsigned char Flags(const TrackEntry& entry) {
    unsigned flags = 0;
    flags |= entry.AltitudeMetres ? kHasAltitude : 0u;
    flags |= entry.GroundSpeedMetresPerSecond ? kHasSpeed : 0u;
    flags |= entry.HeadingDegrees ? kHasHeading : 0u;
    flags |= entry.OnGround ? kHasOnGround : 0u;
    // An unknown OnGround sets neither bit, so decoding gives no value rather than false.
    flags |= entry.OnGround.value_or(false) ? kOnGround : 0u;
    return static_cast<unsigned char>(flags);
}

std::uint16_t Hundredths(double degrees) {
    // Wraps a full turn back to zero: 359.999 degrees rounds to 36000 hundredths and is stored as
    // 0.
    return static_cast<std::uint16_t>(std::llround(degrees * 100) % 36000);
}

}  // namespace

std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The mask 0 - (crc & 1) is all ones only when the low bit is set, so the polynomial
            // is XORed in only then, one bit at a time.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

EntryBytes EncodeEntry(const TrackEntry& entry) {
    // Zero-initialised, so values that are missing are stored as zeros and only the flags tell
    // them apart.
    EntryBytes bytes{};
    Put(bytes, 0, entry.UtcMilliseconds);
    Put(bytes, 8, Scaled(entry.Position.Latitude, 1e7));
    Put(bytes, 12, Scaled(entry.Position.Longitude, 1e7));
    Put(bytes, 16, Scaled(entry.AltitudeMetres.value_or(0), 100));
    Put(bytes, 20,
        static_cast<std::uint32_t>(
            std::llround(entry.GroundSpeedMetresPerSecond.value_or(0) * 100)));
    Put(bytes, 24, Hundredths(entry.HeadingDegrees.value_or(0)));
    bytes[26] = Flags(entry);
    bytes[27] = static_cast<unsigned char>(entry.Kind);
    // The checksum is computed last so that it covers the flags and the kind as well.
    Put(bytes, 28, Crc32(bytes.data(), 28));
    return bytes;
}

std::optional<TrackEntry> DecodeEntry(const unsigned char* bytes) {
    const unsigned char kind = bytes[27];
    // A kind outside 1..3 is refused even when the checksum matches.
    if (Get<std::uint32_t>(bytes, 28) != Crc32(bytes, 28) || kind < 1 || kind > 3) {
        return std::nullopt;
    }
    const unsigned char flags = bytes[26];
    TrackEntry entry;
    entry.Kind = static_cast<EntryKind>(kind);
    entry.UtcMilliseconds = Get<std::int64_t>(bytes, 0);
    entry.Position = {Get<std::int32_t>(bytes, 8) / 1e7, Get<std::int32_t>(bytes, 12) / 1e7};
    // Bytes of values that are absent hold zero, but they are read only when their flag is set.
    if (flags & kHasAltitude) {
        entry.AltitudeMetres = Get<std::int32_t>(bytes, 16) / 100.0;
    }
    if (flags & kHasSpeed) {
        entry.GroundSpeedMetresPerSecond = Get<std::uint32_t>(bytes, 20) / 100.0;
    }
    if (flags & kHasHeading) {
        entry.HeadingDegrees = Get<std::uint16_t>(bytes, 24) / 100.0;
    }
    if (flags & kHasOnGround) {
        entry.OnGround = (flags & kOnGround) != 0;
    }
    return entry;
}

std::string_view TrackHeaderBytes() {
    return {reinterpret_cast<const char*>(kTrackHeader.data()), kTrackHeader.size()};
}

}  // namespace quorvel::viewer::record
