// Writing the logbook's CSV table.

#include "viewer/core/record/logbook_csv.h"

#include <cstdio>
#include <string_view>

#include "viewer/core/record/fixed_text.h"
#include "viewer/core/record/utc_time.h"

namespace quorvel::viewer::record {

namespace {

// One per window language: separator splits both the rows and the header's column names, decimal
// is handed to FixedText for the distance and altitude, and withoutLanding stands in the landing
// column when the flight did not land.
struct Dialect {
    char separator;
    char decimal;
    const char* header;
    const char* withoutLanding;
};

// The header is also split at the separator by LogbookColumns, so no column name may hold its
// dialect's separator, and the names must stay in the order LogbookFields returns its fields.
constexpr Dialect kEnglish{',', '.',
                           "Date,Name,From,To,Takeoff (UTC),Landing (UTC),Time in the air,"
                           "Distance (km),Highest altitude (m)",
                           "without landing"};
constexpr Dialect kGerman{';', ',',
                          "Datum;Name;Von;Nach;Start (UTC);Landung (UTC);Flugzeit;"
                          "Strecke (km);Größte Höhe (m)",
                          "ohne Landung"};

// A field is quoted only when it holds the separator, a quote or a line break, and each quote
// inside is doubled: say "hi" becomes "say ""hi""". A comma in a German row is left bare, since
// there the separator is ';'.
std::string Field(const std::string& text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::string DateText(std::int64_t utcMilliseconds) {
    const UtcFields f = ToUtcFields(utcMilliseconds);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", f.Year, f.Month, f.Day);
    return text;
}

// Hours and minutes only; seconds are dropped, so a takeoff at 09:41:59 shows as 09:41.
std::string ClockText(std::int64_t utcMilliseconds) {
    const UtcFields f = ToUtcFields(utcMilliseconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", f.Hour, f.Minute);
    return text;
}

// LogbookFields always returns nine fields, so fields[0] exists; the rest follow, each after a
// separator, and the row ends in CR LF like the header.
std::string Row(const LoggedFlight& flight, const Dialect& d, bool german) {
    const std::vector<std::string> fields = LogbookFields(flight, german);
    std::string row = Field(fields[0], d.separator);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        row += d.separator;
        row += Field(fields[i], d.separator);
    }
    return row + "\r\n";
}

// Each separator ends one name, and the last name runs to the end: with ';', "a;b" gives "a" and
// "b", and "a;" gives "a" and an empty name.
std::vector<std::string> Split(std::string_view header, char separator) {
    std::vector<std::string> names;
    for (std::size_t at = 0;;) {
        const std::size_t end = header.find(separator, at);
        names.emplace_back(header.substr(at, end - at));
        if (end == std::string_view::npos) {
            return names;
        }
        at = end + 1;
    }
}

}  // namespace

std::vector<std::string> LogbookFields(const LoggedFlight& flight, bool german) {
    const Dialect& d = german ? kGerman : kEnglish;
    // Only a landed flight shows a landing clock; any other ending shows the dialect's words in
    // that column.
    const std::string landing = flight.Ending == FlightEnding::Landed
                                    ? ClockText(flight.EndUtcMilliseconds)
                                    : std::string(d.withoutLanding);
    // The order here must match the header's columns. The distance is in km with one decimal
    // (12300 m gives "12.3", or "12,3" in German), and the altitude is an empty field when no fix
    // had one.
    return {DateText(flight.TakeoffUtcMilliseconds),
            flight.Name,
            EndText(flight.From, german),
            EndText(flight.To, german),
            ClockText(flight.TakeoffUtcMilliseconds),
            landing,
            HoursMinutesText(flight.AirborneMilliseconds()),
            FixedText(flight.DistanceMetres / 1000.0, 1, d.decimal),
            flight.HighestMetres ? FixedText(*flight.HighestMetres, 0, d.decimal) : std::string()};
}

std::vector<std::string> LogbookColumns(bool german) {
    const Dialect& d = german ? kGerman : kEnglish;
    return Split(d.header, d.separator);
}

std::string HoursMinutesText(std::int64_t milliseconds) {
    // A zero or negative span shows as 0:00; minutes are whole and rounded down, so 3,959,999 ms
    // is 65 minutes and gives "1:05".
    const std::int64_t minutes = milliseconds > 0 ? milliseconds / 60000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return text;
}

// The header comes first, then one row per flight in the order given; an empty list gives the
// header line alone.
std::string LogbookCsv(const std::vector<LoggedFlight>& flights, bool german) {
    const Dialect& dialect = german ? kGerman : kEnglish;
    std::string csv = std::string(dialect.header) + "\r\n";
    for (const LoggedFlight& flight : flights) {
        csv += Row(flight, dialect, german);
    }
    return csv;
}

}  // namespace quorvel::viewer::record
