#pragma once
// The lines of the logbook file (UTF-8 text, one record a line, fields
// split by tabs; a tab, line break or backslash inside a field is written
// \t, \n, \r or \\):
//
//   Quorvel logbook 1                       the first line, naming the format
//   F id takeoff end ending from... to... distance highest name
//                                           a flight (LoggedFlight, times in
//                                           UTC ms, ending L or W, each end
//                                           as latitude longitude name ident)
//   N id name                               the flight's new name
//   D id at                                 the flight deleted; at: where
//                                           its F line starts in the file
//
// Numbers are written in the shortest form that reads back exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "viewer/core/record/logged_flight.h"

namespace quorvel::viewer::record {

inline constexpr std::string_view kLogbookHeaderLine = "Quorvel logbook 1\n";

struct Renamed {
    std::string Id;
    std::string Name;
};

// The flight's line's place in the file comes with its id: the file is only
// ever appended to, so the place stays, and opening finds the line at once.
struct Deleted {
    std::string Id;
    std::uint64_t LineAt = 0;
};

using LogbookRecord = std::variant<LoggedFlight, Renamed, Deleted>;

// The line of a record, ending in '\n'.
std::string RecordLine(const LogbookRecord& record);

// The record of a line (without its '\n'); nothing when the line is none.
std::optional<LogbookRecord> ParseRecordLine(std::string_view line);

// The id field of the line that text starts with (of any kind) as written,
// escapes and all; empty for a line of one field.
std::string_view RawLineId(std::string_view text);

// Whether the line that text starts with is about the flight id, read
// without making its record.
bool LineIdIs(std::string_view text, std::string_view id);

}  // namespace quorvel::viewer::record
