#pragma once
// The logbook as a CSV table for a spreadsheet, one flight a row under a
// row of column names, in the window's language: English with commas and a
// decimal point, German with semicolons and a decimal comma (what each
// language's spreadsheets read). Times are UTC; a field holding the
// separator, a quote or a line break is quoted. Lines end in CR LF.
//
//   Date,Name,From,To,Takeoff (UTC),Landing (UTC),Time in the air,
//   Distance (km),Highest altitude (m)
//
// A flight that ended without landing shows "without landing" ("ohne
// Landung") in its landing column.

#include <string>
#include <vector>

#include "viewer/core/record/logged_flight.h"

namespace quorvel::viewer::record {

// A flight's fields as the table's row has them, unquoted, in the order of
// the column names (what a list of the logbook shows, too).
std::vector<std::string> LogbookFields(const LoggedFlight& flight, bool german);
std::vector<std::string> LogbookColumns(bool german);

std::string LogbookCsv(const std::vector<LoggedFlight>& flights, bool german);

// "1:05" for an hour and five minutes (whole minutes, rounded down).
std::string HoursMinutesText(std::int64_t milliseconds);

}  // namespace quorvel::viewer::record
