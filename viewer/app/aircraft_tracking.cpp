/*
 * Turns the simulator's latitude and longitude texts into the aircraft icon's place on the map
 * canvas. The texts are rewritten to the viewer's decimal separator, parsed and projected into the
 * viewer state. Its MapTop and MapLeft then give the icon's place.
 */
#include "viewer/app/aircraft_tracking.h"

#include <optional>
#include <string>

#include "viewer/core/field_value.h"
#include "viewer/core/number_text.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// A position text in the system's number form, read back as a number.
std::optional<double> SystemNumber(const std::string& text, const std::string& separator) {
    // The swap follows the separator. For "," the text's "." is replaced by ",", and for any other
    // separator "," is replaced by ".", so "47.5" becomes "47,5" when the separator is ",".
    const bool comma = separator == ",";
    const auto local =
        ReplaceText(text, comma ? "." : ",", comma ? "," : ".", 1, -1, CompareMode::Binary);
    // A failed rewrite counts as an unreadable text.
    if (!local) {
        return std::nullopt;
    }
    return ParseSystemNumber(*local, separator);
}

}  // namespace

IconPlace ProjectAircraft(ViewerState& state, const simlink::PositionTexts& texts) {
    const auto latitude = SystemNumber(texts.LatitudeText, state.DecimalSeparator);
    const auto longitude = SystemNumber(texts.LongitudeText, state.DecimalSeparator);
    // In this case Position stays empty, and the geographic point is never built from half a
    // reading.
    if (!latitude || !longitude) {
        return IconPlace{state.MapTop, state.MapLeft, std::nullopt};
    }
    // ProjectToMap writes its result into state, which is read back from MapTop and MapLeft below
    // rather than returned.
    ProjectToMap(state, *latitude, *longitude);
    return IconPlace{state.MapTop, state.MapLeft, GeoPoint{*latitude, *longitude}};
}

IconPlace TrackAircraft(ViewerState& state, simlink::LinkState& link,
                        simlink::PositionTexts& texts) {
    // Latitude is read before longitude, and the projection sees the texts as both readers left
    // them.
    simlink::ReadLatitude(link, texts);
    simlink::ReadLongitude(link, texts);
    return ProjectAircraft(state, texts);
}

}  // namespace quorvel::viewer::app
