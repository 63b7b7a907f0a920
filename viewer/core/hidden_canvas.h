#pragma once
// Hides the canvas while a drawer adds its markers and shows it again however
// the drawer ends, so the map is repainted once per layer.

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

class HiddenCanvas {
  public:
    explicit HiddenCanvas(CanvasState& canvas) : canvas_(canvas) { canvas_.Visible = false; }
    ~HiddenCanvas() { canvas_.Visible = true; }
    HiddenCanvas(const HiddenCanvas&) = delete;
    HiddenCanvas& operator=(const HiddenCanvas&) = delete;

  private:
    CanvasState& canvas_;
};

}  // namespace quorvel::viewer
