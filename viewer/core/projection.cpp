/*
 * Converts between degrees and the canvas of state.Picture2 through the linear frame of
 * projection.h. ProjectToMap writes a marker's corner into state.MapTop and state.MapLeft, and
 * PointerToGeo writes the pointer's degrees back into state. Both read the canvas size at each
 * call, so they follow a resize.
 */
#include "viewer/core/projection.h"

#include <charconv>
#include <optional>

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The read-out keeps at most six decimals (pattern "0.00####").
double RoundedToSixDecimals(double value) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    // If the text can't be read back, the value is returned unrounded.
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

}  // namespace

void ProjectToMap(ViewerState& state, double latitude, double longitude) {
    const double height = state.Picture2.Height;
    const double width = state.Picture2.Width;
    // Canvas y grows downward, so the offset is taken from the height. With height 8000 and
    // latitude 51: (51 − 47) × 1000 + 75 = 4075, so MapTop = 3925.
    state.MapTop =
        height - ((latitude - kSouthEdge) * (height / (kNorthEdge - kSouthEdge)) + kMarkerShift);
    state.MapLeft = (longitude - kWestEdge) * (width / (kEastEdge - kWestEdge)) - kMarkerShift;
}

void PointerToGeo(ViewerState& state, double x, double y) {
    const double height = state.Picture2.Height;
    const double width = state.Picture2.Width;
    if (height == 0) {
        return;
    }
    state.PointerLatitude =
        RoundedToSixDecimals(((kNorthEdge - kSouthEdge) / height) * (height - y) + kSouthEdge);
    if (width == 0) {
        return;
    }
    state.PointerLongitude =
        RoundedToSixDecimals(((kEastEdge - kWestEdge) / width) * x + kWestEdge);
}

}  // namespace quorvel::viewer
