#pragma once
// The bytes of a track file: a header of kTrackHeaderSize bytes naming the
// format, then entries of kEntrySize bytes each, little-endian:
//
//   0  int64   UTC milliseconds
//   8  int32   latitude,  degrees x 10^7
//   12 int32   longitude, degrees x 10^7
//   16 int32   altitude, centimetres
//   20 uint32  ground speed, centimetres per second
//   24 uint16  heading, hundredths of a degree
//   26 uint8   which values are there (kHas...) and the on-ground flag
//   27 uint8   EntryKind
//   28 uint32  CRC-32 of bytes 0..27
//
// The checksum tells a whole entry from one a power cut left half written.
// Values are kept to about a centimetre: more than any display or export
// shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "viewer/core/record/track_entry.h"

namespace quorvel::viewer::record {

inline constexpr std::size_t kEntrySize = 32;
inline constexpr std::size_t kTrackHeaderSize = 16;
// "QVTRACK" and a zero, the format's version 1, the entry size.
inline constexpr std::array<unsigned char, kTrackHeaderSize> kTrackHeader = {
    'Q', 'V', 'T', 'R', 'A', 'C', 'K', 0, 1, 0, 0, 0, kEntrySize, 0, 0, 0};

using EntryBytes = std::array<unsigned char, kEntrySize>;

std::uint32_t Crc32(const unsigned char* data, std::size_t size);

EntryBytes EncodeEntry(const TrackEntry& entry);

// The entry, or nothing when its checksum or kind is wrong.
std::optional<TrackEntry> DecodeEntry(const unsigned char* bytes);

std::string_view TrackHeaderBytes();

}  // namespace quorvel::viewer::record
