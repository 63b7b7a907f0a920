#include "manager/app/module.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include <string>

#include "manager/app/captions.h"
#include "manager/app/picture.h"
#include "manager/app/qt_text.h"

namespace quorvel::manager::app {

namespace {

void LoadInto(QWidget& window, std::string_view control, const std::string& file) {
    if (auto* picture = window.findChild<QLabel*>(ToQString(control))) {
        LoadPicture(*picture, ToQString(file));
    }
}

void SetCaption(QWidget& window, std::string_view control, std::string_view caption) {
    const QString name = ToQString(control);
    const QString text = ToQString(caption);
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
    return std::string(imagesFolder) + std::string(AreaCatalogue[area].baseName) +
           (on ? ".gif" : "_hi.gif");
}

std::string IndicatorFile(std::string_view imagesFolder, bool on) {
    return std::string(imagesFolder) + (on ? "yes.gif" : "no.gif");
}

void ShowAreaPictures(QWidget& window, std::string_view imagesFolder, std::size_t area, bool on) {
    const AreaRow& row = AreaCatalogue[area];
    if (row.kind == AreaKind::State) {
        LoadInto(window, row.mapImage, MapPictureFile(imagesFolder, area, on));
    }
    LoadInto(window, row.indicator, IndicatorFile(imagesFolder, on));
}

void RefreshAreaPictures(const ManagerState& state, QWidget& window,
                         std::string_view imagesFolder) {
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        ShowAreaPictures(window, imagesFolder, area, state.AreaFlag[area] != 0);
    }
}

void ApplyCaptions(const ManagerState& state, QWidget& window) {
    const bool german = IsGerman(state);
    for (const Caption& caption : kCaptions) {
        SetCaption(window, caption.control, CaptionFor(caption, german));
    }
}

void ShowLoadedSettings(const ManagerState& state, QWidget& window) {
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        if (auto* box = window.findChild<QLineEdit*>(ToQString(AreaCatalogue[area].textBox))) {
            box->setText(ToQString(state.AddonFolder[AddonNumber(area)]));
        }
    }
    // The package's own folder, a relative one as it lies beside the program.
    if (auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtQuorvel"))) {
        box->setText(ToQString(state.ProductFolder));
    }
    const char* marked = IsGerman(state) ? "mnu_Lang_de" : "mnu_Lang_en";
    if (auto* item = window.findChild<QAction*>(QString::fromLatin1(marked))) {
        item->setChecked(true);
    }
}

}  // namespace quorvel::manager::app
