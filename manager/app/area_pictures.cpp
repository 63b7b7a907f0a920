/*
 * Shows each area's on or off state with picture files from the Images folder, falling back to
 * built-in resource pictures where a file can't be loaded. ShowAreaPictures loads one area's map
 * picture (states only) and indicator; RefreshAreaPictures runs it for every catalogue row and
 * gathers the files that couldn't be read, without repeats.
 */
#include "manager/app/area_pictures.h"

#include <QLabel>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/picture.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// The picture of file, or where it can't be read the built-in one; false then.
bool LoadInto(QLabel& picture, const std::string& file, const QString& builtIn) {
    if (LoadPicture(picture, ToQString(file))) {
        return true;
    }
    LoadPicture(picture, builtIn);
    return false;
}

QString BuiltInMapPicture(std::size_t area, bool on) {
    // A key K gives map_K.png when on and map_K_off.png when off.
    return QStringLiteral(":/pictures/map_%1%2.png")
        .arg(ToQString(AreaCatalogue[area].key), on ? QString() : QStringLiteral("_off"));
}

QString BuiltInIndicator(bool on) {
    return on ? QStringLiteral(":/pictures/check.png") : QStringLiteral(":/pictures/cross.png");
}

}  // namespace

std::string MapPictureFile(std::string_view imagesFolder, std::size_t area, bool on) {
    // imagesFolder is joined with no separator added, so it must already end with one; off uses
    // the _hi picture.
    return std::string(imagesFolder) + std::string(AreaCatalogue[area].baseName) +
           (on ? ".gif" : "_hi.gif");
}

std::string IndicatorFile(std::string_view imagesFolder, bool on) {
    return std::string(imagesFolder) + (on ? "yes.gif" : "no.gif");
}

std::vector<std::string> ShowAreaPictures(const AreaWidgets& controls,
                                          std::string_view imagesFolder, std::size_t area,
                                          bool on) {
    struct Shown {
        QLabel* picture;
        std::string file;
        QString builtIn;
    };
    std::vector<Shown> pictures;
    // Add-ons have no map picture, so their map control is never touched.
    if (!IsAddon(area)) {
        pictures.push_back(
            {controls.map, MapPictureFile(imagesFolder, area, on), BuiltInMapPicture(area, on)});
    }
    pictures.push_back({controls.indicator, IndicatorFile(imagesFolder, on), BuiltInIndicator(on)});
    // Lists the file that failed, not the built-in picture shown in its place.
    std::vector<std::string> unread;
    for (const Shown& shown : pictures) {
        if (!LoadInto(*shown.picture, shown.file, shown.builtIn)) {
            unread.push_back(shown.file);
        }
    }
    return unread;
}

std::vector<std::string> RefreshAreaPictures(const ManagerState& state,
                                             const AreaWidgetTable& areas,
                                             std::string_view imagesFolder) {
    std::vector<std::string> unread;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        for (std::string& file :
             ShowAreaPictures(areas[area], imagesFolder, area, IsOn(state.AreaFlag[area]))) {
            // Every area uses the same yes.gif and no.gif, so without this search a missing
            // indicator file would be listed once per area; the first failure's order is kept.
            if (std::find(unread.begin(), unread.end(), file) == unread.end()) {
                unread.push_back(std::move(file));
            }
        }
    }
    return unread;
}

}  // namespace quorvel::manager::app
