/*
 * Shows the manager's state in any window by finding its controls by object name. A control that
 * isn't found is passed over, not treated as an error. The picture routines load files from the
 * Images folder, fall back to built-in resources and return the paths that couldn't be read, so
 * the caller can tell of them. RefreshAreaPictures merges those paths over all areas.
 * ApplyCaptions writes each caption into a menu, action or label, and ShowLoadedSettings fills the
 * folder boxes and checks the stored language's item.
 */
#include "manager/app/module.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/area_controls.h"
#include "manager/app/captions.h"
#include "manager/app/picture.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// The picture of file, or where it can't be read the built-in one; false then.
bool LoadInto(QWidget& window, std::string_view control, const std::string& file,
              const QString& builtIn) {
    auto* picture = window.findChild<QLabel*>(ToQString(control));
    if (picture == nullptr) {
        // A missing control counts as success: nothing is shown and the file isn't reported.
        return true;
    }
    if (LoadPicture(*picture, ToQString(file))) {
        return true;
    }
    // Whether the built-in picture loads is not checked; false reports only the file.
    LoadPicture(*picture, builtIn);
    return false;
}

QString BuiltInMapPicture(std::size_t area, bool on) {
    // E.g. ":/pictures/map_<key>.png" when on and ":/pictures/map_<key>_off.png" when off.
    return QStringLiteral(":/pictures/map_%1%2.png")
        .arg(ToQString(AreaCatalogue[area].key), on ? QString() : QStringLiteral("_off"));
}

QString BuiltInIndicator(bool on) {
    return on ? QStringLiteral(":/pictures/check.png") : QStringLiteral(":/pictures/cross.png");
}

void SetCaption(QWidget& window, std::string_view control, std::string_view caption) {
    const QString name = ToQString(control);
    const QString text = ToQString(caption);
    // The name is tried as a menu, then an action, then a label; the first match takes the text,
    // and with no match nothing happens.
    if (auto* menu = window.findChild<QMenu*>(name)) {
        menu->setTitle(text);
    } else if (auto* action = window.findChild<QAction*>(name)) {
        action->setText(text);
    } else if (auto* label = window.findChild<QLabel*>(name)) {
        label->setText(text);
    }
}

}  // namespace

std::string MapPictureFile(std::string_view imagesFolder, std::size_t area, bool on) {
    // imagesFolder is joined as is, so it has to end with a separator already. On gives
    // "<base>.gif" and off gives "<base>_hi.gif".
    return std::string(imagesFolder) + std::string(AreaCatalogue[area].baseName) +
           (on ? ".gif" : "_hi.gif");
}

std::string IndicatorFile(std::string_view imagesFolder, bool on) {
    return std::string(imagesFolder) + (on ? "yes.gif" : "no.gif");
}

std::vector<std::string> ShowAreaPictures(QWidget& window, std::string_view imagesFolder,
                                          std::size_t area, bool on) {
    const AreaControls& controls = kAreaControls[area];
    std::vector<std::string> unread;
    std::vector<std::pair<std::string, QString>> pictures;
    // An add-on has no map picture, only an indicator.
    if (!IsAddon(area)) {
        pictures.emplace_back(MapPictureFile(imagesFolder, area, on), BuiltInMapPicture(area, on));
    }
    pictures.emplace_back(IndicatorFile(imagesFolder, on), BuiltInIndicator(on));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [file, builtIn] = pictures[i];
        // The indicator is always the last entry. For a state, i = 0 gives 1 < 2, so the map comes
        // first; for an add-on's single entry, 1 < 1 is false.
        const bool isMap = i + 1 < pictures.size();
        if (!LoadInto(window, isMap ? controls.mapImage : controls.indicator, file, builtIn)) {
            unread.push_back(file);
        }
    }
    return unread;
}

std::vector<std::string> RefreshAreaPictures(const ManagerState& state, QWidget& window,
                                             std::string_view imagesFolder) {
    std::vector<std::string> unread;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        for (std::string& file :
             ShowAreaPictures(window, imagesFolder, area, IsOn(state.AreaFlag[area]))) {
            // Every area's indicator uses the same yes.gif or no.gif, so one unreadable file can
            // come back once per area; only its first copy is kept.
            if (std::find(unread.begin(), unread.end(), file) == unread.end()) {
                unread.push_back(std::move(file));
            }
        }
    }
    return unread;
}

void ApplyCaptions(const ManagerState& state, QWidget& window) {
    const bool german = IsGerman(state);
    for (const Caption& caption : kCaptions) {
        SetCaption(window, caption.control, CaptionFor(caption, german));
    }
}

void ShowLoadedSettings(const ManagerState& state, QWidget& window) {
    // The add-on areas follow the states in the area index, from kStateCount up to kAreaCount, and
    // their folders are looked up by AddonNumber(area).
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        if (auto* box = window.findChild<QLineEdit*>(ToQString(kAreaControls[area].textBox))) {
            box->setText(ToQString(state.AddonFolder[AddonNumber(area)]));
        }
    }
    // The package's own folder, a relative one as it lies beside the program.
    if (auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtQuorvel"))) {
        box->setText(ToQString(state.ProductFolder));
    }
    // Only the stored language's item is checked here.
    const char* marked = IsGerman(state) ? "mnu_Lang_de" : "mnu_Lang_en";
    if (auto* item = window.findChild<QAction*>(QString::fromLatin1(marked))) {
        item->setChecked(true);
    }
}

}  // namespace quorvel::manager::app
