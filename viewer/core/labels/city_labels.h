#pragma once
// The cities' names of the marker pool arranged so that a pilot can trust
// them (label_placement.h): after every redraw, before painting.

#include <functional>
#include <string>

#include "viewer/core/layers/marker_pool.h"

namespace quorvel::viewer {

struct ViewerState;

// The size in twips that a caption takes drawn on one line, its rim
// included: a name never wraps.
using TextSizeOf = std::function<TwipSize(const std::string& caption)>;

// Every city the cities layer placed gets its name beside its marker, sized
// to its text (the label's Width and Height), or gives way: then neither its
// name nor its marker is visible. The pictures of the obstacles, airfields
// and state-view objects in the pool are the symbols the names avoid.
// Running it again on the same pool gives the same result.
void ArrangeCityLabels(ViewerState& state, const PictureSizeOf& pictureSize,
                       const TextSizeOf& textSize);

}  // namespace quorvel::viewer
