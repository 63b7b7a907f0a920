#include "manager/app/window_controls.h"

#include <QAction>
#include <QLineEdit>

#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

void ShowLoadedSettings(const ManagerState& state, const WindowControls& controls) {
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        controls.areas[area].folder->setText(ToQString(state.AddonFolder[AddonNumber(area)]));
    }
    // The package's own folder, a relative one as it lies beside the program.
    controls.productFolder->setText(ToQString(state.ProductFolder));
    (IsGerman(state) ? controls.langDe : controls.langEn)->setChecked(true);
}

}  // namespace quorvel::manager::app
