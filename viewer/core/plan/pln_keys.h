/*
 * Names the [flightplan] section and the keys that the profile-form reader and writer both look
 * up, so the two agree on spelling; lookups through PlnSection ignore ASCII case.
 */
#pragma once
// The section and keys of a .PLN file's profile form, in the order the
// simulator writes them.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::viewer::plan {

inline constexpr std::string_view kPlanSection = "flightplan";
inline constexpr std::string_view kTitleKey = "title";
inline constexpr std::string_view kDescriptionKey = "description";
inline constexpr std::string_view kTypeKey = "type";
inline constexpr std::string_view kRouteTypeKey = "routetype";
inline constexpr std::string_view kCruisingAltitudeKey = "cruising_altitude";
inline constexpr std::string_view kDepartureIdKey = "departure_id";
inline constexpr std::string_view kDestinationIdKey = "destination_id";
inline constexpr std::string_view kDepartureNameKey = "departure_name";
inline constexpr std::string_view kDestinationNameKey = "destination_name";
inline constexpr std::string_view kWaypointPrefix = "waypoint.";

// No zero padding: index 10 gives "waypoint.10", which is the key the reader asks for after ten
// waypoints.
inline std::string WaypointKey(std::size_t index) {
    return std::string(kWaypointPrefix) + std::to_string(index);
}

}  // namespace quorvel::viewer::plan
