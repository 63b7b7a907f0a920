#pragma once
// The cities' labels of the marker pool moved to places where they can be
// read (label_placement.h): after every redraw, before painting.

#include <functional>
#include <string>

#include "viewer/core/marker_pool.h"

namespace quorvel::viewer {

struct ViewerState;

// The size in twips that a label's caption takes when drawn.
using TextSizeOf = std::function<TwipSize(const std::string& caption)>;

// Every visible label gets a free place beside its marker, or is hidden.
void ArrangeCityLabels(ViewerState& state, const PictureSizeOf& pictureSize,
                       const TextSizeOf& textSize);

}  // namespace quorvel::viewer
