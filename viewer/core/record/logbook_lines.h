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
//   D id                                    the flight deleted
//
// Numbers are written in the shortest form that reads back exactly.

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

struct Deleted {
    std::string Id;
};

using LogbookRecord = std::variant<LoggedFlight, Renamed, Deleted>;

// The line of a record, ending in '\n'.
std::string RecordLine(const LogbookRecord& record);

// The record of a line (without its '\n'); nothing when the line is none.
std::optional<LogbookRecord> ParseRecordLine(std::string_view line);

}  // namespace quorvel::viewer::record
