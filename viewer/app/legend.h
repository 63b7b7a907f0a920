#pragma once
// The map's legend (Help menu), true for the layers shown (legend.h of the
// core): the markers' key of the layers on, group below group, where
// Img_Legend stands, and the map's entries in the colours of the background
// shown, side by side, where the strip Img_Legend2 stands; both shown and
// hidden together with the item's check mark, and composed again after every
// layer or language command while shown.

#include <QAction>
#include <cstdint>

#include "viewer/app/picture_files.h"
#include "viewer/app/window_controls.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class Legend {
  public:
    Legend(const ViewerState& state, const Controls& controls, QAction& item,
           const PictureFiles& pictures);

    // LegendShown: 1 while shown, else 0.
    std::int16_t Shown() const { return shown_; }

    // Start-up: hidden.
    void Reset() { shown_ = 0; }
    // The item's command: shown when hidden, else hidden.
    void Toggle();
    // A language chosen or a layer switched: what the legend says follows
    // while it is shown.
    void LanguageChanged();
    void LayersChanged();

  private:
    void Compose();

    const ViewerState& state_;
    const Controls& controls_;
    QAction& item_;
    const PictureFiles& pictures_;
    std::int16_t shown_ = 0;
};

}  // namespace quorvel::viewer::app
