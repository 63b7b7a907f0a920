#include "viewer/core/plan/pln_writer.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "base/blanks.h"
#include "settings/codepage.h"
#include "settings/profile_text.h"
#include "viewer/core/plan/pln_entries.h"
#include "viewer/core/plan/pln_keys.h"
#include "viewer/core/plan/pln_section.h"

namespace quorvel::viewer::plan {
namespace {

// Whether the file's value, as UTF-8, still reads as what the plan holds.
using SameValue = std::function<bool(std::string_view)>;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string FileBytes(std::string_view utf8) {
    std::string bytes = settings::Utf8ToWindows1252Replacing(utf8);
    for (char& c : bytes) {
        c = c == '\r' || c == '\n' || c == '\0' ? ' ' : c;
    }
    return bytes;
}

// A text as the file must hold it to read back as it is: the profile reader
// trims blanks and takes one pair of quotes off, so a text with either at
// its ends goes into a pair of quotes of its own.
std::string Quoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
                        text.back() == text.front();
    if (!text.empty() && (quoted || IsBlank(text.front()) || IsBlank(text.back()))) {
        return '"' + std::string(text) + '"';
    }
    return std::string(text);
}

// Writes over the plan's source: its values are looked up in the section as
// read once, as no write touches another key's entry. A new plan's text is
// made in one go, as the writes one by one would make it.
class PlnWriter {
  public:
    explicit PlnWriter(const FlightPlan& plan)
        : text_(plan.SourceText), source_(plan.SourceText), fresh_(text_.empty()) {
        if (fresh_) {
            text_ = "[" + std::string(kPlanSection) + "]\r\n";
        }
    }

    // Writes value to key unless the file's value reads as the same already;
    // a key the file lacks reads as empty, and stays missing where that is
    // the same. A new plan gets every key.
    void Put(std::string_view key, std::string_view value, const SameValue& same) {
        const auto original = source_.Value(key);
        if (!fresh_ && same(settings::Windows1252ToUtf8(original.value_or("")))) {
            return;
        }
        const std::string bytes = FileBytes(value);
        if (fresh_) {
            // The platform stores a value without its leading white space.
            const std::size_t first =
                std::min(bytes.find_first_not_of(" \t\v\f\x1A"), bytes.size());
            text_ += std::string(key) + "=" + bytes.substr(first) + "\r\n";
        } else {
            text_ = settings::WithProfileValue(text_, kPlanSection, key, bytes);
        }
    }

    void PutText(std::string_view key, std::string_view value) {
        Put(key, Quoted(value), [value](std::string_view original) { return original == value; });
    }

    void DropWaypointsFrom(std::size_t index) {
        for (std::string key = WaypointKey(index); source_.Value(key); key = WaypointKey(++index)) {
            text_ = settings::WithoutProfileEntry(text_, kPlanSection, key);
        }
    }

    std::string Text() && { return std::move(text_); }

  private:
    std::string text_;
    PlnSection source_;
    bool fresh_;
};

void PutEndpoint(PlnWriter& writer, std::string_view key, const std::optional<Endpoint>& endpoint) {
    const std::string value = endpoint ? FormatEndpointEntry(*endpoint) : std::string();
    writer.Put(key, value, [&endpoint](std::string_view original) {
        if (base::TrimBlanks(original).empty()) {
            return !endpoint;
        }
        const auto read = ParseEndpointEntry(original);
        return read && endpoint && read.value() == *endpoint;
    });
}

void PutCruisingAltitude(PlnWriter& writer, int feet) {
    writer.Put(kCruisingAltitudeKey, std::to_string(feet), [feet](std::string_view original) {
        const std::string_view digits = base::TrimBlanks(original);
        if (digits.empty()) {
            return feet == 0;  // as the reader takes a missing altitude
        }
        int read = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), read);
        return error == std::errc() && end == digits.data() + digits.size() && read == feet;
    });
}

void PutWaypoints(PlnWriter& writer, const std::vector<Waypoint>& waypoints) {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        Waypoint waypoint = waypoints[i];
        waypoint.Name.clear();  // files hold no names
        writer.Put(WaypointKey(i), FormatWaypointEntry(waypoint),
                   [&waypoint](std::string_view original) {
                       const auto read = ParseWaypointEntry(original);
                       return read && read.value() == waypoint;
                   });
    }
    writer.DropWaypointsFrom(waypoints.size());
}

}  // namespace

std::string PlnText(const FlightPlan& plan) {
    PlnWriter writer(plan);
    writer.PutText(kTitleKey, plan.Title);
    writer.PutText(kDescriptionKey, plan.Description);
    writer.PutText(kTypeKey, plan.Type);
    writer.PutText(kRouteTypeKey, plan.RouteType);
    PutCruisingAltitude(writer, plan.CruisingAltitudeFeet);
    PutEndpoint(writer, kDepartureIdKey, plan.Departure);
    PutEndpoint(writer, kDestinationIdKey, plan.Destination);
    writer.PutText(kDepartureNameKey, plan.DepartureName);
    writer.PutText(kDestinationNameKey, plan.DestinationName);
    PutWaypoints(writer, plan.Waypoints);
    return std::move(writer).Text();
}

}  // namespace quorvel::viewer::plan
