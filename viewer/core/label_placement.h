#pragma once
// Placing map labels so that each can be read: greedily, the most important
// first, each at the first of eight places around its marker that overlaps
// no label placed before it, no marker picture of any label's owner, and
// doesn't leave the canvas. A label with no free place is left out.

#include <optional>
#include <span>
#include <vector>

#include "viewer/core/marker_pool.h"

namespace quorvel::viewer {

struct LabelRequest {
    int Priority = 0;  // lower places first; equal ones in the given order
    TwipRect Marker;   // the picture the label belongs to
    TwipSize Size;     // the label's text
};

// Space between a marker's picture and its label.
inline constexpr double kLabelGap = 30;

// The place of each request's label, in the requests' order; nothing where
// none is free.
std::vector<std::optional<TwipRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 TwipSize canvas);

}  // namespace quorvel::viewer
