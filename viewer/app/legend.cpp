#include "viewer/app/legend.h"

#include <algorithm>
#include <utility>

#include "viewer/core/language.h"
#include "viewer/core/layer_table.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

bool Explains(LegendPart part) {
    return std::ranges::any_of(kLayerRows,
                               [part](const LayerRow& row) { return row.Legend == part; });
}

}  // namespace

Legend::Legend(const ViewerState& state, const Controls& controls, QAction& item,
               const PictureFiles& pictures)
    : state_(state), controls_(controls), item_(item), pictures_(pictures) {}

void Legend::Toggle() {
    if (shown_ != 0) {
        shown_ = 0;
        controls_.Img_Legend->hide();
        controls_.Img_Legend2->hide();
        item_.setChecked(false);
        return;
    }
    for (const auto& [part, picture] :
         {std::pair{LegendPart::Symbols, controls_.Img_Legend},
          std::pair{LegendPart::TerrainColours, controls_.Img_Legend2}}) {
        picture->setVisible(Explains(part));
        picture->raise();
    }
    LoadPicture();
    shown_ = 1;
    item_.setChecked(true);
}

void Legend::LanguageChanged() {
    if (shown_ == 1) {
        LoadPicture();
    }
}

// A picture that can't be read leaves the one shown before.
void Legend::LoadPicture() {
    const QPixmap picture =
        pictures_.Pixmap(LegendPicturePath(state_.ProgramFolder, state_.Language));
    if (!picture.isNull()) {
        controls_.Img_Legend->setPixmap(picture);
        controls_.Img_Legend->resize(picture.size());
    }
}

}  // namespace quorvel::viewer::app
