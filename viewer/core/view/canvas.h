#pragma once
// Loading a map picture into the canvas. The core never opens pictures: the
// window tells it the size of a picture file, or nothing when it can't be
// loaded, and paints state.Picture2.Picture itself.

#include <optional>
#include <string>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct ViewerState;

class PictureLoader {
  public:
    virtual ~PictureLoader() = default;
    // The size in twips of the picture in file path; nothing when it can't be
    // loaded. File names match without regard to letter case.
    virtual std::optional<TwipSize> Load(const std::string& path) = 0;
};

// Makes path the canvas picture and the canvas its size; a picture that can't
// be loaded leaves the canvas as it was (false).
bool LoadCanvasPicture(ViewerState& state, PictureLoader& pictures, const std::string& path);

}  // namespace quorvel::viewer
