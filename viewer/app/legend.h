#pragma once
// The map's legend (Help menu): the language's picture of the markers
// (Img_Legend) and the strip of the map's colours (Img_Legend2), shown and
// hidden together with the item's check mark. Each picture shows while it
// explains a layer of the layer table.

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
    // A language chosen: the language's picture in place while shown.
    void LanguageChanged();

  private:
    void LoadPicture();

    const ViewerState& state_;
    const Controls& controls_;
    QAction& item_;
    const PictureFiles& pictures_;
    std::int16_t shown_ = 0;
};

}  // namespace quorvel::viewer::app
