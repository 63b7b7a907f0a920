// Logbook records to lines and back.

#include "viewer/core/record/logbook_lines.h"

#include <charconv>
#include <vector>

namespace quorvel::viewer::record {

namespace {

// F, id, takeoff, end, ending, four fields for each of the two ends, distance, highest and name: 1
// + 1 + 2 + 1 + 8 + 1 + 1 + 1 = 16.
constexpr std::size_t kFlightFields = 16;

// Each field is written after a tab, so the record's letter is always field 0. Escaping keeps tabs
// and line breaks out of fields, so splitting a line at tabs and the file at line ends stays
// exact, and doubling the backslash lets Unescaped undo it unambiguously.
void AddText(std::string& line, std::string_view text) {
    line += '\t';
    for (const char c : text) {
        switch (c) {
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\\':
                line += "\\\\";
                break;
            default:
                line += c;
        }
    }
}

// std::to_chars with no format writes the shortest form that std::from_chars reads back to the
// same value, which ReadNumber relies on.
template <class Number>
void AddNumber(std::string& line, Number value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    line += '\t';
    line.append(digits, written.ptr);
}

void AddEnd(std::string& line, const FlightEnd& end) {
    AddNumber(line, end.Position.Latitude);
    AddNumber(line, end.Position.Longitude);
    AddText(line, end.Name);
    AddText(line, end.Identifier);
}

std::string FlightLine(const LoggedFlight& flight) {
    std::string line = "F";
    AddText(line, flight.Id);
    AddNumber(line, flight.TakeoffUtcMilliseconds);
    AddNumber(line, flight.EndUtcMilliseconds);
    AddText(line, flight.Ending == FlightEnding::Landed ? "L" : "W");
    AddEnd(line, flight.From);
    AddEnd(line, flight.To);
    AddNumber(line, flight.DistanceMetres);
    if (flight.HighestMetres) {
        AddNumber(line, *flight.HighestMetres);
    } else {
        line += '\t';
    }
    AddText(line, flight.Name);
    return line;
}

// Undoes AddText: a backslash, then t, n, r or a backslash, becomes that character, so a,
// backslash, t, b gives a, tab, b. A lone backslash at the end or any other escape makes the whole
// field unreadable.
std::optional<std::string> Unescaped(std::string_view field) {
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        if (++i == field.size()) {
            return std::nullopt;
        }
        const char c = field[i];
        if (c != 't' && c != 'n' && c != 'r' && c != '\\') {
            return std::nullopt;
        }
        text += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : '\\';
    }
    return text;
}

// The whole field must be the number: "12x" and an empty field both fail, as does a value out of
// Number's range.
template <class Number>
bool ReadNumber(std::string_view field, Number& value) {
    const auto read = std::from_chars(field.data(), field.data() + field.size(), value);
    return read.ec == std::errc() && read.ptr == field.data() + field.size();
}

// n tabs give n + 1 fields, so even an empty line yields one empty field and f[0] can always be
// looked at.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

bool ReadEnd(const std::vector<std::string_view>& f, std::size_t at, FlightEnd& end) {
    auto name = Unescaped(f[at + 2]);
    auto identifier = Unescaped(f[at + 3]);
    if (!name || !identifier || !ReadNumber(f[at], end.Position.Latitude) ||
        !ReadNumber(f[at + 1], end.Position.Longitude)) {
        return false;
    }
    end.Name = std::move(*name);
    end.Identifier = std::move(*identifier);
    return true;
}

// Expects the 16 fields that ParseRecordLine has already counted, since f[1] and f[15] are read
// before the size is tested.
std::optional<LogbookRecord> ParseFlight(const std::vector<std::string_view>& f) {
    LoggedFlight flight;
    auto id = Unescaped(f[1]);
    auto name = Unescaped(f[15]);
    if (f.size() != kFlightFields || !id || id->empty() || !name || (f[4] != "L" && f[4] != "W") ||
        !ReadNumber(f[2], flight.TakeoffUtcMilliseconds) ||
        !ReadNumber(f[3], flight.EndUtcMilliseconds) || !ReadEnd(f, 5, flight.From) ||
        !ReadEnd(f, 9, flight.To) || !ReadNumber(f[13], flight.DistanceMetres)) {
        return std::nullopt;
    }
    // emplace makes the altitude present before reading into it; an empty field skips this and
    // leaves HighestMetres empty.
    if (!f[14].empty() && !ReadNumber(f[14], flight.HighestMetres.emplace())) {
        return std::nullopt;
    }
    flight.Id = std::move(*id);
    flight.Name = std::move(*name);
    flight.Ending = f[4] == "L" ? FlightEnding::Landed : FlightEnding::WithoutLanding;
    return flight;
}

}  // namespace

// text may run on into following lines, so the search stops at the first '\n': the id is the
// second field of the first line only. Example: "D\tab\t120\n..." gives "ab"; "F\n..." gives an
// empty view.
std::string_view RawLineId(std::string_view text) {
    const std::size_t tab = text.find_first_of("\t\n");
    if (tab == std::string_view::npos || text[tab] != '\t') {
        return {};
    }
    const std::size_t end = text.find_first_of("\t\n", tab + 1);
    return text.substr(tab + 1, end - tab - 1);
}

// Most ids hold no backslash and are compared as written, without allocating; otherwise the field
// is unescaped first, and a field with a bad escape matches no id.
bool LineIdIs(std::string_view text, std::string_view id) {
    const std::string_view field = RawLineId(text);
    if (field.find('\\') == std::string_view::npos) {
        return field == id;
    }
    const auto unescaped = Unescaped(field);
    return unescaped && *unescaped == id;
}

std::string RecordLine(const LogbookRecord& record) {
    std::string line;
    if (const auto* flight = std::get_if<LoggedFlight>(&record)) {
        line = FlightLine(*flight);
    } else if (const auto* renamed = std::get_if<Renamed>(&record)) {
        line = "N";
        AddText(line, renamed->Id);
        AddText(line, renamed->Name);
    } else {
        line = "D";
        AddText(line, std::get<Deleted>(record).Id);
        AddNumber(line, std::get<Deleted>(record).LineAt);
    }
    // Every record ends in '\n'; a last line without one is how opening tells a line cut short by
    // a power cut.
    return line + '\n';
}

// An F line with any other field count falls through here, finds no N or D letter, and yields
// nothing.
std::optional<LogbookRecord> ParseRecordLine(std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    if (f[0] == "F" && f.size() == kFlightFields) {
        return ParseFlight(f);
    }
    // N and D lines share this test: a line of one field, an id with a bad escape, or an empty id
    // is refused.
    auto id = f.size() >= 2 ? Unescaped(f[1]) : std::nullopt;
    if (!id || id->empty()) {
        return std::nullopt;
    }
    if (f[0] == "N" && f.size() == 3) {
        auto name = Unescaped(f[2]);
        return name ? std::optional<LogbookRecord>(Renamed{std::move(*id), std::move(*name)})
                    : std::nullopt;
    }
    // The D line's place must be a whole unsigned number written in full; a negative or fractional
    // value fails ReadNumber.
    std::uint64_t lineAt = 0;
    if (f[0] == "D" && f.size() == 3 && ReadNumber(f[2], lineAt)) {
        return Deleted{std::move(*id), lineAt};
    }
    return std::nullopt;
}

}  // namespace quorvel::viewer::record
