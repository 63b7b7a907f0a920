// Summing up a flight from its fixes.

#include "viewer/core/record/logged_flight.h"

#include <algorithm>
#include <cmath>

#include "viewer/core/record/fixed_text.h"

namespace quorvel::viewer::record {

namespace {

// Four decimals with the sign moved into the letter: -8.5706 with 'E' and 'W' gives "8.5706° W".
std::string Degrees(double value, char positive, char negative, bool german) {
    return FixedText(std::abs(value), 4, german ? ',' : '.') + "° " +
           (value < 0 ? negative : positive);
}

}  // namespace

// The position is always kept; name and identifier stay empty when NearestAirfield finds none,
// which EndText then shows as degrees.
FlightEnd EndAt(const std::vector<Airfield>& airfields, GeoPoint at) {
    FlightEnd end{at, {}, {}};
    if (auto airfield = NearestAirfield(airfields, at)) {
        end.Name = airfield->Name;
        end.Identifier = airfield->Identifier;
    }
    return end;
}

LoggedFlight SummariseFlight(const std::vector<TrackEntry>& entries, const FlightSpan& span,
                             const std::vector<Airfield>& airfields) {
    LoggedFlight flight;
    const TrackEntry& takeoff = entries[span.Takeoff];
    const TrackEntry& end = entries[span.End];
    flight.TakeoffUtcMilliseconds = takeoff.UtcMilliseconds;
    flight.EndUtcMilliseconds = end.UtcMilliseconds;
    flight.Ending = span.Ending;
    flight.From = EndAt(airfields, takeoff.Position);
    flight.To = EndAt(airfields, end.Position);
    // The previous fix: each leg runs from it to the next fix, so entries between that are not
    // fixes are skipped without breaking the distance.
    const TrackEntry* last = nullptr;
    for (std::size_t i = span.Takeoff; i <= span.End; ++i) {
        const TrackEntry& fix = entries[i];
        if (!fix.IsFix()) {
            continue;
        }
        if (last != nullptr) {
            flight.DistanceMetres += DistanceMetres(last->Position, fix.Position);
        }
        if (fix.AltitudeMetres) {
            // value_or seeds the maximum with the first altitude met; fixes without an altitude
            // leave it as it is, and a flight with none keeps it empty.
            flight.HighestMetres =
                std::max(flight.HighestMetres.value_or(*fix.AltitudeMetres), *fix.AltitudeMetres);
        }
        last = &fix;
    }
    return flight;
}

std::string EndText(const FlightEnd& end, bool german) {
    if (!end.Name.empty()) {
        return end.Identifier.empty() ? end.Name : end.Name + " (" + end.Identifier + ")";
    }
    return Degrees(end.Position.Latitude, 'N', 'S', german) + " " +
           Degrees(end.Position.Longitude, german ? 'O' : 'E', 'W', german);
}

}  // namespace quorvel::viewer::record
