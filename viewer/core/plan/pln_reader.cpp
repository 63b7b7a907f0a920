/*
 * Reads the profile form into a FlightPlan and hands XML bytes to the XML reader. PlnFile wraps
 * one PlnSection, so every lookup, every Windows-1252 to UTF-8 conversion and every fault line
 * comes from a single pass over the bytes. ReadPlnText runs each field reader, then returns the
 * first failure in a fixed order: cruising altitude, departure, destination, waypoints. Only when
 * all succeed are the results moved into the plan, along with the original bytes as SourceText.
 */
#include "viewer/core/plan/pln_reader.h"

#include <charconv>
#include <string>
#include <vector>

#include "base/ascii_case.h"
#include "base/blanks.h"
#include "settings/codepage.h"
#include "viewer/core/plan/pln_entries.h"
#include "viewer/core/plan/pln_keys.h"
#include "viewer/core/plan/pln_section.h"
#include "viewer/core/plan/pln_xml_reader.h"

namespace quorvel::viewer::plan {
namespace {

using Refusal = base::Error<PlanError>;

class PlnFile {
  public:
    explicit PlnFile(std::string_view bytes) : section_(bytes) {}

    // A missing key, or one whose entry has no value, reads as empty bytes.
    std::string_view Raw(std::string_view key) const { return section_.Value(key).value_or(""); }
    std::string Text(std::string_view key) const { return settings::Windows1252ToUtf8(Raw(key)); }
    bool Has(std::string_view key) const { return section_.Value(key).has_value(); }
    // The line comes from the section and is 1 when the key has no entry with a value.
    Refusal Fault(std::string_view key, PlanProblem problem) const {
        return Refusal(PlanError{section_.Line(key), problem, std::string(key)});
    }
    const std::vector<settings::ProfileEntry>& Entries() const { return section_.Entries(); }

  private:
    PlnSection section_;
};

// N of a key "waypoint.N"; nothing for other keys, -1 for one whose N is no
// plain number.
std::optional<long> WaypointIndex(std::string_view key) {
    const std::string_view prefix = kWaypointPrefix;
    if (key.size() < prefix.size() ||
        !base::SameIgnoringCase(key.substr(0, prefix.size()), prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = key.substr(prefix.size());
    long index = -1;
    // from_chars must consume every character after the prefix: "waypoint.7" gives 7, while
    // "waypoint.7a" and "waypoint." give -1. A leading minus parses, so "waypoint.-2" gives -2,
    // which the caller also treats as a gap.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() && end == digits.data() + digits.size() ? index : -1;
}

// The route, waypoint.0 on; a waypoint key outside 0..count-1 is a gap.
base::Result<std::vector<Waypoint>, PlanError> ReadWaypoints(const PlnFile& file) {
    std::vector<Waypoint> waypoints;
    // Reads waypoint.0, waypoint.1, ... until the first key with no value. Each next key is built
    // from the count so far, which equals the next index because each success pushes one waypoint.
    for (std::string key = WaypointKey(0); file.Has(key); key = WaypointKey(waypoints.size())) {
        auto waypoint = ParseWaypointEntry(settings::Windows1252ToUtf8(file.Raw(key)));
        if (!waypoint) {
            return file.Fault(key, waypoint.error().code);
        }
        waypoints.push_back(std::move(waypoint).value());
    }
    // A second pass catches keys the first pass stopped short of. With waypoint.0 and waypoint.2,
    // one waypoint is read; waypoint.2 has index 2, outside 0..0, so it is refused as
    // MissingWaypoint at its own line.
    for (const settings::ProfileEntry& entry : file.Entries()) {
        const std::string& key = entry.Key;
        const auto index = entry.Value ? WaypointIndex(key) : std::nullopt;
        if (index && (*index < 0 || static_cast<std::size_t>(*index) >= waypoints.size())) {
            return file.Fault(key, PlanProblem::MissingWaypoint);
        }
    }
    // This is checked after the gap pass, so a file with only waypoint.1 reports MissingWaypoint
    // rather than NoWaypoints.
    if (waypoints.empty()) {
        return Refusal(PlanError{1, PlanProblem::NoWaypoints, {}});
    }
    return waypoints;
}

base::Result<std::optional<Endpoint>, PlanError> ReadEndpoint(const PlnFile& file,
                                                              std::string_view key) {
    const std::string value = file.Text(key);
    // A missing key or a value of only blanks means no endpoint, not an error.
    if (base::TrimBlanks(value).empty()) {
        return std::optional<Endpoint>();
    }
    auto endpoint = ParseEndpointEntry(value);
    if (!endpoint) {
        return file.Fault(key, endpoint.error().code);
    }
    return std::optional<Endpoint>(std::move(endpoint).value());
}

base::Result<int, PlanError> ReadCruisingAltitude(const PlnFile& file) {
    const std::string value(base::TrimBlanks(file.Raw(kCruisingAltitudeKey)));
    int feet = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), feet);
    // Only a value that is entirely an integer passes; "35000ft", or a value beyond int's range,
    // is refused. A blank or missing value stays 0.
    if (!value.empty() && (error != std::errc() || end != value.data() + value.size())) {
        return file.Fault(kCruisingAltitudeKey, PlanProblem::BadCruisingAltitude);
    }
    return feet;
}

void ReadTexts(const PlnFile& file, FlightPlan& plan) {
    plan.Title = file.Text(kTitleKey);
    plan.Description = file.Text(kDescriptionKey);
    plan.Type = file.Text(kTypeKey);
    plan.RouteType = file.Text(kRouteTypeKey);
    plan.DepartureName = file.Text(kDepartureNameKey);
    plan.DestinationName = file.Text(kDestinationNameKey);
}

}  // namespace

base::Result<FlightPlan, PlanError> ReadPlnText(std::string_view bytes) {
    const PlnFile file(bytes);
    if (file.Entries().empty()) {
        return Refusal(PlanError{1, PlanProblem::NotAPlan, {}});
    }
    FlightPlan plan;
    ReadTexts(file, plan);
    auto cruising = ReadCruisingAltitude(file);
    auto departure = ReadEndpoint(file, kDepartureIdKey);
    auto destination = ReadEndpoint(file, kDestinationIdKey);
    auto waypoints = ReadWaypoints(file);
    // All four readers have already run; this picks the first failure in the listed order. A bad
    // cruising altitude is therefore reported ahead of a bad waypoint, whatever their order in the
    // file.
    for (const auto* error :
         {cruising ? nullptr : &cruising.error(), departure ? nullptr : &departure.error(),
          destination ? nullptr : &destination.error(), waypoints ? nullptr : &waypoints.error()}) {
        if (error) {
            return Refusal(error->code);
        }
    }
    plan.CruisingAltitudeFeet = cruising.value();
    plan.Departure = departure.value();
    plan.Destination = destination.value();
    plan.Waypoints = std::move(waypoints).value();
    plan.SourceText = std::string(bytes);
    return plan;
}

base::Result<FlightPlan, PlanError> ReadPlan(std::string_view bytes) {
    std::string_view start = bytes;
    // The byte-order mark is skipped only for this check; both readers get the full bytes.
    if (start.starts_with("\xEF\xBB\xBF")) {
        start.remove_prefix(3);
    }
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && start[first] == '<') {
        return ReadXmlPlan(bytes);
    }
    return ReadPlnText(bytes);
}

}  // namespace quorvel::viewer::plan
